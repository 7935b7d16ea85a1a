/*
 * A chain of delayed calls carries the scene: start schedules attackFun, attackFun schedules
 * attackfunction, and a shot there leads through flashFalse to cautionCall. The outcome is settled
 * in attackfunction, from the two Hit_Body states as they stand at that moment, so a kill counts
 * right up to the shot. Both characters are posed through the float "Speed" on the animators that
 * start resolves.
 */
#include "game/missions/attack_on_civilian.hpp"

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_rules.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {
namespace {

constexpr float kBossSpeed = 4.5f;
constexpr float kHostageSpeed = 5.5f;
constexpr float kHostageShot = 3.5f;
constexpr float kHostageFree = 6.5f;

void setSpeed(const Ref<Animator>& anim, float value) {
  if (Animator* a = anim.get()) a->setFloat("Speed", value);
}

}  // namespace

Ref<AttackOnCivilian> AttackOnCivilian::instance;

void AttackOnCivilian::start() {
  instance = this;
  deadbool = false;
  if (Animator* a = bossAnimGO.get()) bossAnimGO = a->gameObject().getComponent<Animator>();
  if (Animator* a = civilianAnimGO.get()) civilianAnimGO = a->gameObject().getComponent<Animator>();
  setSpeed(bossAnimGO, kBossSpeed);
  setSpeed(civilianAnimGO, kHostageSpeed);
  // Hit_Body is looked up on the animator's own object. Where there is none the reference stays
  // empty, and attackfunction then treats that character as alive.
  if (Animator* a = bossAnimGO.get()) hitScript = a->gameObject().getComponent<Hit_Body>();
  if (Animator* a = civilianAnimGO.get()) hitScript2 = a->gameObject().getComponent<Hit_Body>();
  audioSourceGo = getComponent<AudioSource>();
  if (AudioSource* s = audioSourceGo.get()) s->volume = saved::soundVolume(world().prefs());
  // With timeAttack at 20, attackFun runs at 20 s, the shot falls at 21 s, the flash goes out at
  // 21.2 s and the alarm comes at 21.6 s.
  invoke("attackFun", static_cast<float>(timeAttack));
}

void AttackOnCivilian::attackFun() { invoke("attackfunction", 1); }

void AttackOnCivilian::attackfunction() {
  if (const Hit_Body* boss = hitScript.get(); boss && boss->isEnemyDead) {
    setSpeed(civilianAnimGO, kHostageFree);
    world().log("Aniamtion");
    return;
  }
  if (const Hit_Body* hostage = hitScript2.get(); (hostage && hostage->isEnemyDead) || deadbool) return;
  // Set before the effects, so a second call of this op neither shoots again nor schedules another
  // alarm.
  deadbool = true;
  if (GameObject* flash = muzzleFlash.get()) flash->setActive(true);
  if (GameObject* b = blood.get()) {
    b->setActive(true);
    b->transform().setParent(nullptr, true);
  }
  invoke("flashFalse", 0.2f);
  if (AudioSource* s = audioSourceGo.get(); s && fire) s->PlayOneShot(fire);
  setSpeed(civilianAnimGO, kHostageShot);
}

void AttackOnCivilian::flashFalse() {
  if (GameObject* flash = muzzleFlash.get()) flash->setActive(false);
  invoke("cautionCall", 0.4f);
}

// The HUD is looked up only when the alarm is due; without one there is neither alarm nor failure.
void AttackOnCivilian::cautionCall() {
  UserInterface* ui = UserInterface::instance.get();
  if (!ui) return;
  ui->Caution();
  if (sceneRules::hostageExecutionFails(world().activeSceneName())) ui->LevelFailDelayFun(FailCause::HostageKilled);
}

SNIPER_BIND(AttackOnCivilian) {
  bind<AttackOnCivilian>("AttackOnCivilian")
      .field("bossAnimGO", &AttackOnCivilian::bossAnimGO)
      .field("civilianAnimGO", &AttackOnCivilian::civilianAnimGO)
      .field("muzzleFlash", &AttackOnCivilian::muzzleFlash)
      .field("blood", &AttackOnCivilian::blood)
      .field("fire", &AttackOnCivilian::fire)
      .field("timeAttack", &AttackOnCivilian::timeAttack)
      .staticField("instance", &AttackOnCivilian::instance)
      .op("attackFun", &AttackOnCivilian::attackFun)
      .op("attackfunction", &AttackOnCivilian::attackfunction)
      .op("flashFalse", &AttackOnCivilian::flashFalse)
      .op("cautionCall", &AttackOnCivilian::cautionCall);
}

}  // namespace sniper
