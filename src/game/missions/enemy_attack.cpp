/*
 * Runs a gunman's firing as a chain of timed calls: start() books fire(), which calls FireFun()
 * and books itself again, while FireFun() books bulletInstantiate() and that books off(). The
 * links before off() test stopped() afresh, because the level can be decided while a call is
 * pending. Once fire() finds it true, nothing is booked again and the cycle ends for good. start()
 * also resets level-wide flags that other components share.
 */
#include "game/missions/enemy_attack.hpp"

#include "game/ballistics/hit_body.hpp"
#include "game/campaign/level9_manager.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/setup_report.hpp"

namespace sniper {
namespace {

// Values for the animator's "Speed", which here selects a pose and does not move the body.
constexpr float kTakeAim = 7.5f;
constexpr float kFire = 8.5f;
constexpr float kHoldFire = 9.5f;

}  // namespace

void EnemyAttack::start() {
  cancelInvoke();
  Level9Manager::policeDeath = false;
  anim = getComponent<Animator>();
  hitBod = getComponent<Hit_Body>();
  if (Animator* a = anim.get()) a->setFloat("Speed", kTakeAim);
  audiosource = getComponent<AudioSource>();
  if (AudioSource* s = audiosource.get()) s->volume = saved::soundVolume(world().prefs());
  // This flag and the three below feed stopped(). One left set from an earlier level would make
  // the first fire() return without booking another, and he would never shoot.
  Gun::enemyDeathConform = false;
  invoke("fire", frames(static_cast<float>(timeAttack)));
  if (Hit_Body* body = hitBod.get()) body->isEnemyDead = false;
  UserInterface::levelFailBool = false;
  UserInterface::levelCompBool = false;
}

void EnemyAttack::checkSetup(SetupReport& report) const {
  report.requireField(*this, static_cast<bool>(Bullets), "Bullets");
  report.requireField(*this, static_cast<bool>(fireposition), "fireposition");
  report.requireField(*this, static_cast<bool>(police), "police");
}

// Read once, when the call is booked: at 60 frames a second a factor of 0.5 gives about 0.008 s,
// and a long frame stretches the next delay.
float EnemyAttack::frames(float factor) const { return factor * world().time().deltaTime; }

bool EnemyAttack::stopped() const {
  const Hit_Body* body = hitBod.get();
  return UserInterface::levelFailBool || UserInterface::levelCompBool || Gun::enemyDeathConform ||
         (body && body->isEnemyDead);
}

void EnemyAttack::facePolice() {
  GameObject* target = police.get();
  if (!target) return;
  // A level look: he turns on the spot, whatever the ground between them.
  Vec3 at = target->transform().position();
  at.y = transform().position().y;
  // Standing on the same spot leaves no direction to look in, so within 1 mm he keeps his
  // rotation.
  if (glm::length(at - transform().position()) > 1e-3f) transform().lookAt(at);
}

void EnemyAttack::fire() {
  if (stopped()) return;
  FireFun();
  // FireFun() has already turned him unless policeDeath made it return early; this call keeps him
  // facing the policeman then too.
  facePolice();
  invoke("fire", frames(FireFunRate));
}

void EnemyAttack::FireFun() {
  if (stopped()) return;
  // Unlike stopped(), this only lowers the gun: fire() goes on booking itself, so he would shoot
  // again if the flag were cleared.
  if (Level9Manager::policeDeath) {
    if (Animator* a = anim.get()) a->setFloat("Speed", kHoldFire);
    return;
  }
  facePolice();
  if (Animator* a = anim.get()) a->setFloat("Speed", kFire);
  invoke("bulletInstantiate", frames(fireRate));
}

void EnemyAttack::bulletInstantiate() {
  if (stopped() || Level9Manager::policeDeath) return;
  if (GameObject* flash = MFlash.get()) flash->setActive(true);
  if (AudioSource* s = audiosource.get(); s && SoundGunFire) s->PlayOneShot(SoundGunFire);
  if (GameObject* templ = Bullets.get()) {
    const Transform& muzzle = fireposition ? fireposition->transform() : transform();
    world().instantiate(*templ, muzzle.position(), muzzle.rotation());
  }
  invoke("off", frames(MuzzleOffRate));
}

// Has no stopped() test, so a flash lit just before the level is decided still goes out.
void EnemyAttack::off() {
  if (GameObject* flash = MFlash.get()) flash->setActive(false);
}

SNIPER_BIND(EnemyAttack) {
  bind<EnemyAttack>("EnemyAttack")
      .field("Bullets", &EnemyAttack::Bullets)
      .field("fireposition", &EnemyAttack::fireposition)
      .field("police", &EnemyAttack::police)
      .field("timeAttack", &EnemyAttack::timeAttack)
      .field("SoundGunFire", &EnemyAttack::SoundGunFire)
      .field("fireRate", &EnemyAttack::fireRate)
      .field("MuzzleOffRate", &EnemyAttack::MuzzleOffRate)
      .field("FireFunRate", &EnemyAttack::FireFunRate)
      .field("MFlash", &EnemyAttack::MFlash)
      .op("fire", &EnemyAttack::fire)
      .op("FireFun", &EnemyAttack::FireFun)
      .op("bulletInstantiate", &EnemyAttack::bulletInstantiate)
      .op("off", &EnemyAttack::off)
      .op("lookhere", &EnemyAttack::lookhere)
      .op("idleAnim", &EnemyAttack::idleAnim);
}

}  // namespace sniper
