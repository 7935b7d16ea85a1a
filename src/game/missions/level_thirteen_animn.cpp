/*
 * Both kinds of contact reach one handler, which logs first and filters by tag after, so the first
 * message alone means the contact was not the marker.
 */
#include "game/missions/level_thirteen_animn.hpp"

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"

namespace sniper {

void LevelThirteenAnimn::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void LevelThirteenAnimn::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void LevelThirteenAnimn::touched(GameObject& other) {
  world().log("Collion Occor before if");
  if (!other.compareTag(tags::kCubeAnim)) return;
  world().destroy(&gameObject());
  // With no controller the runner is still removed, but no failure is asked for.
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailfun(FailCause::TargetEscaped);
  world().log("Collion Occor");
}

SNIPER_BIND(LevelThirteenAnimn) { bind<LevelThirteenAnimn>("LevelThirteenAnimn"); }

}  // namespace sniper
