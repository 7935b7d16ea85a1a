#include "game/missions/civilian_killr.hpp"

#include "game/ambient/move_animator.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hud_link.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {
namespace {

constexpr const char* kAttacker1 = "enemyTransform1";
constexpr const char* kAttacker2 = "enemyTransform2";
constexpr const char* kTarget = "TargetMaleCivilian";
constexpr const char* kPlayer = "Player";
constexpr const char* kDeathClip = "maleDeath01";
constexpr float kEndpointReach = 2;  // metres from the attack point
constexpr float kTargetReach = 5;    // metres from the man
constexpr float kDeathState = 3.1f;  // the death fall of the characters posed by "Speed"

void replaceByName(World& world, Ref<GameObject>& field, const char* name) {
  if (GameObject* o = world.find(name)) field = o;
}

float distance(const GameObject& a, const GameObject& b) {
  return glm::length(a.transform().position() - b.transform().position());
}

// The man falls where he stands: a body that plays clips plays its death clip; a character posed by "Speed" (every
// body of the game's cast) takes its death pose, with its walk stopped and its walk driver off so that the pose
// stays. He is dead from then on, so nothing starts his walk again.
void dropDead(GameObject& man) {
  if (auto* clips = man.getComponent<Animation>(); clips && clips->hasClip(kDeathClip)) {
    clips->play(kDeathClip);
    return;
  }
  if (auto* mover = man.getComponent<PathMover>()) mover->pause(0);
  if (auto* driver = man.getComponent<MoveAnimator>()) driver->setEnabled(false);
  if (auto* animator = man.getComponentInChildren<Animator>()) {
    animator->setEnabled(true);
    animator->setFloat("Speed", kDeathState);
  }
  if (auto* body = man.getComponent<Hit_Body>()) body->isEnemyDead = true;
}

}  // namespace

void CivilianKillr::start() {
  civiliandeathBool = false;
  enemyAttack1 = false;
  if (AudioSource* s = sound.get()) s->volume = saved::soundVolume(world().prefs());
  replaceByName(world(), enemyTransform1, kAttacker1);
  replaceByName(world(), enemyTransform2, kAttacker2);
  replaceByName(world(), TargetMaleCivilian, kTarget);
  enemyGO1 = enemyTransform1;
  invoke("useI", 2);
}

void CivilianKillr::checkSetup(SetupReport& report) const {
  // Each of the two may be a scene value or an object of its name.
  if (!enemyTransform1 && !report.find(kAttacker1)) report.requireObject(*this, kAttacker1);
  if (!TargetMaleCivilian && !report.find(kTarget)) report.requireObject(*this, kTarget);
  report.requireObject(*this, kUserInterfaceObject);
}

void CivilianKillr::update() {
  GameObject* attacker = enemyGO1.get();
  GameObject* man = TargetMaleCivilian.get();
  if (!attacker || !man || !enemyAttack1) return;
  // A level look: he turns on the spot, whatever the ground between them.
  Vec3 at = man->transform().position();
  at.y = attacker->transform().position().y;
  if (glm::length(at - attacker->transform().position()) > 1e-3f) attacker->transform().lookAt(at);
}

void CivilianKillr::lateUpdate() {
  if (enemyAttack1) return;
  GameObject* attacker = world().find(kAttacker1);
  if (!attacker) return;
  AttackOnTarget();
  if (const GameObject* point = attack1Endpoint.get(); point && distance(*attacker, *point) < kEndpointReach) {
    enemyAttack1 = true;
  } else if (const GameObject* man = world().find(kTarget); man && distance(*attacker, *man) < kTargetReach) {
    enemyAttack1 = true;
  }
}

void CivilianKillr::useI() {
  if (GameObject* o = world().find(kUserInterfaceObject)) ui = o->getComponent<UserInterface>();
}

void CivilianKillr::civiliandeath() {
  if (civiliandeathBool) return;
  civiliandeathBool = true;
  world().log("kill me");
  if (GameObject* man = world().find(kTarget)) dropDead(*man);
  if (AudioSource* s = sound.get(); s && deathsound) s->PlayOneShot(deathsound);
  if (GameObject* flame = mFlame1.get(); flame && world().find(kAttacker1)) flame->setActive(false);
  if (GameObject* flame = mFlame2.get(); flame && world().find(kAttacker2)) flame->setActive(false);
  if (GameObject* player = world().find(kPlayer)) player->setActive(false);
  Hit_Body::civiliankillsound = true;
  // A killing in the first 2 s finds no HUD taken yet: it is looked up then.
  if (!ui) useI();
  if (UserInterface* hud = ui.get()) hud->LevelFailDelayFun(FailCause::CivilianKilled);
}

SNIPER_BIND(CivilianKillr) {
  bind<CivilianKillr>("CivilianKillr")
      .field("enemyTransform1", &CivilianKillr::enemyTransform1)
      .field("enemyTransform2", &CivilianKillr::enemyTransform2)
      .field("TargetMaleCivilian", &CivilianKillr::TargetMaleCivilian)
      .field("enemyAttack1", &CivilianKillr::enemyAttack1)
      .field("civiliandeathBool", &CivilianKillr::civiliandeathBool)
      .field("mFlame1", &CivilianKillr::mFlame1)
      .field("mFlame2", &CivilianKillr::mFlame2)
      .field("attack1Endpoint", &CivilianKillr::attack1Endpoint)
      .field("deathsound", &CivilianKillr::deathsound)
      .field("sound", &CivilianKillr::sound)
      .op("useI", &CivilianKillr::useI)
      .op("civiliandeath", &CivilianKillr::civiliandeath)
      .op("AttackOnTarget", &CivilianKillr::AttackOnTarget)
      .op("AttackOnTargettwo", &CivilianKillr::AttackOnTargettwo);
}

}  // namespace sniper
