/*
 * A timer that renews itself drives the gun: start schedules fire, and fire shoots through FireFun
 * and schedules itself again. FireFun decides for each shot whether the level's state allows it,
 * so a refused shot does not stop the rhythm and firing resumes once the conditions hold again.
 */
#include "game/missions/drone_attack.hpp"

#include "game/ballistics/hud_link.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

constexpr float kFireEvery = 0.35f;

}  // namespace

void DroneAttack::start() {
  audiosource = getComponent<AudioSource>();
  if (AudioSource* s = audiosource.get()) s->volume = saved::soundVolume(world().prefs());
  invoke("fire", static_cast<float>(timeAttack));
}

void DroneAttack::update() {
  // The key calls FireFun and not fire, which would start a second chain of shots beside the
  // running one.
  if (Input* in = Input::current(); in && in->getKeyDown("a")) FireFun();
}

void DroneAttack::checkSetup(SetupReport& report) const {
  report.requireField(*this, static_cast<bool>(Bullets), "Bullets");
  report.requireField(*this, static_cast<bool>(fireposition), "fireposition");
  for (const char* name : {"FirePosition1", "FirePosition2", "Player", kUserInterfaceObject}) {
    report.requireObject(*this, name);
  }
}

void DroneAttack::fire() {
  FireFun();
  // With timeAttack at 2 the shots are due at about 2, 2.35 and 2.7 s.
  invoke("fire", kFireEvery);
}

void DroneAttack::FireFun() {
  // Once the level is decided the drone holds its fire: the health bar stands behind the result panel.
  if (UserInterface::levelFailBool || UserInterface::levelCompBool) return;
  if (!world().find("Player")) return;
  if (AudioSource* s = audiosource.get(); s && SoundGunFire) s->PlayOneShot(SoundGunFire);
  GameObject* templ = Bullets.get();
  if (!templ) return;
  // Without a muzzle point the bullet leaves from the drone's own position and rotation.
  const Transform& muzzle = fireposition ? fireposition->transform() : transform();
  world().instantiate(*templ, muzzle.position(), muzzle.rotation());
}

SNIPER_BIND(DroneAttack) {
  bind<DroneAttack>("DroneAttack")
      .field("Bullets", &DroneAttack::Bullets)
      .field("fireposition", &DroneAttack::fireposition)
      .field("timeAttack", &DroneAttack::timeAttack)
      .field("SoundGunFire", &DroneAttack::SoundGunFire)
      .op("fire", &DroneAttack::fire)
      .op("FireFun", &DroneAttack::FireFun);
}

}  // namespace sniper
