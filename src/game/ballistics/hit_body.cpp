/*
 * Carries out a character's death once a receiver on one of its colliders has reported the hit.
 * start() gathers the animator, path mover and audio source that the delayed walk and the kill
 * operations share, and a missing one just drops its part of the effect. Enemy kills go through
 * die(), which sets isEnemyDead; that flag turns away later enemy shots and a walk still waiting
 * to start. The cry runs as a sequence beside the kill, while scores and failures reach the HUD by
 * operation name.
 */
#include "game/ballistics/hit_body.hpp"

#include "game/ballistics/hud_link.hpp"
#include "game/campaign/level11_script.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/app/os_services.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

bool Hit_Body::civiliankillsound = false;

namespace {

constexpr float kDeathState = 3.1f;
constexpr float kWalkSpeed = 2;

}  // namespace

void Hit_Body::awake() {
  AS_BulletHiter::awake();
  // Only the delay is fixed here: EnableScript() tests the alarm and the death flag when it fires,
  // so either one arising during the wait still cancels the walk.
  invoke("EnableScript", static_cast<float>(time2On));
}

void Hit_Body::start() {
  AS_BulletHiter::start();
  deathint = world().random().range(0, 2);
  isEnemyDead = false;
  totalHit = 0;
  if (!EnemyAnim) EnemyAnim = getComponent<Animator>();
  if (!splineAnim) splineAnim = getComponent<PathMover>();
  if (auto* source = getComponent<AudioSource>()) {
    // The character's own source replaces one set in the scene; without an own source, the scene's
    // reference stays.
    audioSourceGo = source;
    source->volume = 1;
  }
}

void Hit_Body::EnableScript() {
  PathMover* mover = splineAnim.get();
  if (UserInterface::CautionBool || !EnemyAnim || isEnemyDead || !mover) return;
  mover->changeSpeed(kWalkSpeed);
  mover->setEnabled(true);
}

void Hit_Body::CivilianKilled() {
  isEnemyDead = true;
  civiliankillsound = true;
  startSequence(DeathSoun());
  if (Animator* anim = EnemyAnim.get()) anim->setFloat("Speed", kDeathState);
  // Called by name through callHud(), so the string must match the bound operation exactly.
  hud("LevelFailDelayFuntwo", FailCause::CivilianKilled);
}

void Hit_Body::HeadShotFun() {
  // One death scores once: after die() has set the flag, a further head or body shot returns here.
  if (isEnemyDead) return;
  die();
  if (sceneRules::killWakesLevelScript(world().activeSceneName())) {
    if (LEVEL11SCRIPT* script = LEVEL11SCRIPT::instance.get()) Registry::get().call(*script, "ChanAnim");
  }
  startSequence(DeathSoun());
  world().log("Head Shot");
  vibrate();
  if (scoresKill) hud("scorefun");
}

void Hit_Body::BodyShotFun() {
  if (isEnemyDead) return;
  // Counted behind the guard that die() closes, so a second body shot leaves the count at 1.
  totalHit += 1;
  die();
  if (sceneRules::killWakesLevelScript(world().activeSceneName())) {
    if (LEVEL11SCRIPT* script = LEVEL11SCRIPT::instance.get()) Registry::get().call(*script, "ChanAnim");
  }
  if (scoresKill) hud("scorefun");
  vibrate();
  startSequence(DeathSoun());
}

void Hit_Body::CivilianShotFun() {
  // Tests this object's own tag, not the root's. Only the flag and the failure request follow; the
  // pose and isEnemyDead stay untouched.
  if (!gameObject().compareTag(tags::kCivilian)) return;
  civiliankillsound = true;
  hud("LevelFailDelayFun", FailCause::CivilianKilled);
}

// The common part of a kill: the animator is switched back on (the rifle halts its target by switching it off),
// the walk stops where it is and the death pose plays.
void Hit_Body::die() {
  Animator* anim = EnemyAnim.get();
  if (anim) anim->setEnabled(true);
  isEnemyDead = true;
  // A pending EnableScript() cannot set the mover going again, because isEnemyDead is already set.
  if (PathMover* mover = splineAnim.get()) mover->pause(0);
  if (anim) anim->setFloat("Speed", kDeathState);
}

Sequence Hit_Body::DeathSoun() {
  co_await waitSeconds(0.1f);
  // Resolved after the wait, since the source may have gone during it.
  AudioSource* source = audioSourceGo.get();
  // The drawn index may lie beyond the list: with a single clip, a deathint of 1 plays nothing.
  if (source && deathint >= 0 && deathint < static_cast<int>(deathSound.size()) && deathSound[deathint]) {
    source->PlayOneShot(deathSound[deathint]);
  }
}

void Hit_Body::hud(const char* operation, FailCause cause) {
  callHud(world(), obj1.get(), operation, static_cast<int>(cause));
}

SNIPER_BIND(Hit_Body) {
  bind<Hit_Body>("Hit_Body")
      .base<AS_BulletHiter>()
      .field("obj1", &Hit_Body::obj1)
      .field("isEnemyDead", &Hit_Body::isEnemyDead)
      .field("totalHit", &Hit_Body::totalHit)
      .field("EnemyAnim", &Hit_Body::EnemyAnim)
      .field("splineAnim", &Hit_Body::splineAnim)
      .field("audioSourceGo", &Hit_Body::audioSourceGo)
      .field("deathSound", &Hit_Body::deathSound)
      .field("time2On", &Hit_Body::time2On)
      .field("deathint", &Hit_Body::deathint)
      .field("scoresKill", &Hit_Body::scoresKill)
      .op("EnableScript", &Hit_Body::EnableScript)
      .op("CivilianKilled", &Hit_Body::CivilianKilled)
      .op("HeadShotFun", &Hit_Body::HeadShotFun)
      .op("BodyShotFun", &Hit_Body::BodyShotFun)
      .op("CivilianShotFun", &Hit_Body::CivilianShotFun)
      .staticField("civiliankillsound", &Hit_Body::civiliankillsound);
}

}  // namespace sniper
