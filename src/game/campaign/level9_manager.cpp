/*
 * Runs two chains of delayed calls, one for each policeman: a pose under fire, then his fall. Both
 * falls check whether the level is already decided, and the second also raises the shared flag and
 * requests the failure.
 */
#include "game/campaign/level9_manager.hpp"

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {
namespace {

constexpr float kFirstFire = 8;
constexpr float kSecondFire = 13;
constexpr float kFireToDeath = 2;
constexpr float kUnderFire = 8.5f;
constexpr float kShotDown = 3.5f;

void setSpeed(const Ref<Animator>& anim, float value) {
  if (Animator* a = anim.get()) a->setFloat("Speed", value);
}

bool decided() { return UserInterface::levelFailBool || UserInterface::levelCompBool; }

}  // namespace

bool Level9Manager::policeDeath = false;

void Level9Manager::start() {
  audioSourceGo = getComponent<AudioSource>();
  if (AudioSource* s = audioSourceGo.get()) s->volume = saved::soundVolume(world().prefs());
  // Static, so it is cleared here; otherwise a death in an earlier run would still count in this
  // one.
  policeDeath = false;
  if (Animator* a = police1.get()) police1 = a->gameObject().getComponent<Animator>();
  if (Animator* a = police2.get()) police2 = a->gameObject().getComponent<Animator>();
  // Both chains count from the start: 8 + 2 = 10 s for the first fall, 13 + 2 = 15 s for the
  // second.
  invoke("Fire", kFirstFire);
  invoke("Fire2", kSecondFire);
}

void Level9Manager::Fire() {
  setSpeed(police1, kUnderFire);
  invoke("Death", kFireToDeath);
}

void Level9Manager::Fire2() {
  setSpeed(police2, kUnderFire);
  invoke("Death2", kFireToDeath);
}

void Level9Manager::Death() {
  if (decided()) return;
  // Without a source or a clip only the cry is dropped; the pose still follows.
  if (AudioSource* s = audioSourceGo.get(); s && deathSound) s->PlayOneShot(deathSound);
  setSpeed(police1, kShotDown);
}

// The check covers the cry, the pose and the flag, but not the failure request after it.
void Level9Manager::Death2() {
  if (!decided()) {
    if (AudioSource* s = audioSourceGo.get(); s && deathSound) s->PlayOneShot(deathSound);
    setSpeed(police2, kShotDown);
    policeDeath = true;
  }
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(FailCause::PoliceKilled);
}

SNIPER_BIND(Level9Manager) {
  bind<Level9Manager>("Level9Manager")
      .field("police1", &Level9Manager::police1)
      .field("police2", &Level9Manager::police2)
      .field("deathSound", &Level9Manager::deathSound)
      .staticField("policeDeath", &Level9Manager::policeDeath)
      .op("Fire", &Level9Manager::Fire)
      .op("Fire2", &Level9Manager::Fire2)
      .op("Death", &Level9Manager::Death)
      .op("Death2", &Level9Manager::Death2);
}

}  // namespace sniper
