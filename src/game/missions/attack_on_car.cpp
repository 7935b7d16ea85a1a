/*
 * Runs an attack by one of three attackers, picked at random at the start. Greet switches on what
 * the picked one needs; update then tests the line from his firing point to his aim point each
 * frame, and when it meets the object named "Eng" it switches the player off and launches the
 * rocket. Killing the attacker before that prevents the launch. The enem methods, open to calls by
 * name, play the shot, turn the follow camera and schedule the level's failure.
 */
#include "game/missions/attack_on_car.hpp"

#include "game/ambient/smooth_camera_follow.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hud_link.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/rocket_launcher.hpp"
#include "game/state/fail_cause.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/setup_report.hpp"

namespace sniper {
namespace {

// Seconds between openFire and the level's failure.
constexpr float kFireToFailure = 2;
constexpr float kShoulderHeight = 1.55f;  // attacker 1 sights from his feet and fires from his shoulder
constexpr const char* kRocketObject = "Rocket";

}  // namespace

void AttackOnCar::start() {
  // The interface found in the scene replaces a bound ui; if the object is missing, the bound one
  // is kept.
  if (GameObject* o = world().find(kUserInterfaceObject)) ui = o->getComponent<UserInterface>();
  // Replaces any number set in the scene, and must come before Greet, which reads it to choose
  // what to switch on.
  intelligence = world().random().range(1, 4);
  Greet();
  if (GameObject* o = world().find(kUserInterfaceObject)) audiosource = o->getComponent<AudioSource>();
  if (AudioSource* s = audiosource.get()) s->volume = world().prefs().getFloat(saved::kSound);
}

void AttackOnCar::update() {
  GameObject* attacker = waitingAttacker();
  if (!attacker || hitbool) return;
  // Attackers 2 and 3 have separate objects to fire from; attacker 1 has none, so his own position
  // serves.
  const GameObject* from = intelligence == 3 ? enem3GO.get() : intelligence == 2 ? enem2GO.get() : attacker;
  const GameObject* to = intelligence == 3   ? enemy3point.get()
                         : intelligence == 2 ? enemy2point.get()
                                             : enemy1point.get();
  if (!from || !to) return;
  hit = Physics::linecast(world(), from->transform().position(), to->transform().position());
  // A miss, or a hit on anything not named exactly "Eng", changes nothing, and the line is tested
  // again next frame.
  if (!hit || !hit->gameObject() || hit->gameObject()->name() != "Eng") return;
  // From here on update returns at its first check, so the rocket is launched from here only once.
  hitbool = true;
  if (GameObject* player = world().find("Player")) player->setActive(false);
  if (intelligence == 3) {
    exp3();
  } else if (intelligence == 2) {
    exp2();
  } else {
    exp();
  }
}

// The rest of the class quietly skips whatever is missing, so without this report an absent
// "Rocket" would show only as an attack that never launches.
void AttackOnCar::checkSetup(SetupReport& report) const {
  const std::pair<bool, const char*> fields[] = {
      {static_cast<bool>(enemy1), "enemy1"},           {static_cast<bool>(enemy2), "enemy2"},
      {static_cast<bool>(enemy3), "enemy3"},           {static_cast<bool>(enem2GO), "enem2GO"},
      {static_cast<bool>(enem3GO), "enem3GO"},         {static_cast<bool>(enemy1point), "enemy1point"},
      {static_cast<bool>(enemy2point), "enemy2point"}, {static_cast<bool>(enemy3point), "enemy3point"},
      {static_cast<bool>(sparkeffect), "sparkeffect"}};
  for (const auto& [set, name] : fields) report.requireField(*this, set, name);
  for (const char* name : {kUserInterfaceObject, "Player", kRocketObject, "Eng", "extra"}) {
    report.requireObject(*this, name);
  }
}

// Gives null for an attacker who is unbound, inactive or dead, which holds back the launch in
// update. One without a Hit_Body cannot be marked dead, so he counts as waiting.
GameObject* AttackOnCar::waitingAttacker() const {
  GameObject* a = (intelligence == 3 ? enemy3 : intelligence == 2 ? enemy2 : enemy1).get();
  if (!a || !a->activeInHierarchy()) return nullptr;
  const auto* body = a->getComponent<Hit_Body>();
  return body && body->isEnemyDead ? nullptr : a;
}

// Nothing is switched off here: the objects of the other two attackers stay as the scene has them.
void AttackOnCar::Greet() {
  auto on = [](const Ref<GameObject>& o) {
    if (GameObject* g = o.get()) g->setActive(true);
  };
  if (intelligence == 3) {
    on(enemy3), on(enem3GO), on(enemy3point);
  } else if (intelligence == 2) {
    on(enemy2), on(enem2GO), on(enemy2point);
  } else {
    on(enemy1), on(enemy1point);
  }
}

void AttackOnCar::exp() { fireRocket(); }
void AttackOnCar::exp2() { fireRocket(); }
void AttackOnCar::exp3() { fireRocket(); }

// The one rocket of the scene leaves from the attacker who fires it.
void AttackOnCar::fireRocket() {
  GameObject* rocket = world().find(kRocketObject);
  if (!rocket) return;
  // Attacker 1's position is at his feet, so the rocket is raised: with his feet at height 0 it
  // starts at 1.55. The others' firing objects are used as they stand.
  if (intelligence == 1) {
    if (const GameObject* a = enemy1.get())
      rocket->transform().setPosition(a->transform().position() + kUp * kShoulderHeight);
  } else if (const GameObject* from = intelligence == 3 ? enem3GO.get() : enem2GO.get()) {
    rocket->transform().setPosition(from->transform().position());
  }
  // Enabled only after the move, so the launcher starts from the attacker's place and not from
  // where the scene left the rocket.
  if (auto* launcher = rocket->getComponent<RocketLauncher>()) launcher->setEnabled(true);
}

void AttackOnCar::enem() { openFire("Enemy1", "E1"); }
void AttackOnCar::enem2() { openFire("Enemy2", "E2"); }
void AttackOnCar::enem3() { openFire("Enemy3", "E3"); }

// Takes the names of the attacker's rifle and of the object the camera should follow. Each part
// that cannot be found is skipped on its own, and the failure is scheduled in any case.
void AttackOnCar::openFire(const char* rifle, const char* lookAt) {
  if (GameObject* r = world().find(rifle)) {
    if (auto* anim = r->getComponent<Animation>()) anim->play("ShotRifle1");
  }
  if (GameObject* extra = world().find("extra")) {
    if (auto* follow = extra->getComponent<SmoothCameraFollow>()) follow->target = world().find(lookAt);
  }
  // Calls the op of this name bound below, so the two must stay the same.
  invoke("fail", kFireToFailure);
}

void AttackOnCar::sparkFunction() {
  // Played on the source whose volume start set from the saved effects volume.
  if (AudioSource* s = audiosource.get(); s && explosion) s->PlayOneShot(explosion);
  if (GameObject* fx = sparkeffect.get()) fx->setActive(true);
}

// The HUD method is called by its name, with the cause passed as a plain int.
void AttackOnCar::fail() { callHud(world(), ui.get(), "LevelFailDelayFun", static_cast<int>(FailCause::CarDestroyed)); }

SNIPER_BIND(AttackOnCar) {
  bind<AttackOnCar>("AttackOnCar")
      .field("ui", &AttackOnCar::ui)
      .field("enemy1", &AttackOnCar::enemy1)
      .field("enemy2", &AttackOnCar::enemy2)
      .field("enemy3", &AttackOnCar::enemy3)
      .field("enem2GO", &AttackOnCar::enem2GO)
      .field("enem3GO", &AttackOnCar::enem3GO)
      .field("enemy1point", &AttackOnCar::enemy1point)
      .field("enemy2point", &AttackOnCar::enemy2point)
      .field("enemy3point", &AttackOnCar::enemy3point)
      .field("hitbool", &AttackOnCar::hitbool)
      .field("sparkeffect", &AttackOnCar::sparkeffect)
      .field("intelligence", &AttackOnCar::intelligence)
      .field("explosion", &AttackOnCar::explosion)
      .field("audiosource", &AttackOnCar::audiosource)
      .op("enem", &AttackOnCar::enem)
      .op("enem2", &AttackOnCar::enem2)
      .op("enem3", &AttackOnCar::enem3)
      .op("sparkFunction", &AttackOnCar::sparkFunction)
      .op("fail", &AttackOnCar::fail)
      .op("Greet", &AttackOnCar::Greet)
      .op("exp", &AttackOnCar::exp)
      .op("exp2", &AttackOnCar::exp2)
      .op("exp3", &AttackOnCar::exp3);
}

}  // namespace sniper
