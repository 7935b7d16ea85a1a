/*
 * Collisions and trigger contacts both end in touched, which filters them by the root's tag and
 * the boss's state, starts the effects and schedules levelfailcall. The static touchbody is shared
 * by the markers of this class, so one touch closes the gate for all of them.
 */
#include "game/missions/checkentlevelfive.hpp"

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"

namespace sniper {

bool checkentlevelfive::touchbody = false;

void checkentlevelfive::start() {
  audiosource = getComponent<AudioSource>();
  // A static keeps its value from one level to the next, so start has to clear it.
  touchbody = false;
}

void checkentlevelfive::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void checkentlevelfive::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void checkentlevelfive::touched(GameObject& other) {
  if (touchbody || rootTag(other) != tags::kBoss) return;
  // A boss shot dead sets off nothing, when his body lies where the marker comes by.
  const Hit_Body* body = other.transform().root().gameObject().getComponent<Hit_Body>();
  // A boss without a Hit_Body on his root counts as living.
  if (body && body->isEnemyDead) return;
  touchbody = true;
  if (AudioSource* s = audiosource.get()) s->setEnabled(true);
  if (GameObject* fx = ExplosionEffects.get()) fx->setActive(true);
  invoke("levelfailcall", 3);
}

void checkentlevelfive::levelfailcall() {
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailfun(FailCause::BombWentOff);
  if (AudioSource* s = audiosource.get()) s->setEnabled(false);
}

SNIPER_BIND(checkentlevelfive) {
  bind<checkentlevelfive>("checkentlevelfive")
      .field("ExplosionEffects", &checkentlevelfive::ExplosionEffects)
      .staticField("touchbody", &checkentlevelfive::touchbody)
      .op("levelfailcall", &checkentlevelfive::levelfailcall);
}

}  // namespace sniper
