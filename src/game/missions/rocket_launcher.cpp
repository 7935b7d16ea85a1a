/*
 * Carries a rocket from launch to impact. Start gives the view to the rocket's camera, looks up
 * the objects used later and schedules the launch; the trigger callback ends the flight and
 * schedules two calls into AttackOnCar, first the spark, then the failure. The names passed to
 * invoke are those bound as ops at the end, so rename both together.
 */
#include "game/missions/rocket_launcher.hpp"

#include "game/missions/attack_on_car.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/tags.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {
namespace {

constexpr float kArmSeconds = 1;
constexpr float kPush = 25000;
constexpr float kSparkDelay = 0.2f;
constexpr float kFailDelay = 2;

}  // namespace

void RocketLauncher::start() {
  // Passing true lets the search find a camera whose object is still inactive.
  cam = gameObject().getComponentInChildren<Camera>(true);
  if (Camera* c = cam.get()) {
    c->gameObject().setActive(true);
    c->setEnabled(true);
    // The player's ears went off with the player; the rocket's camera hears the rest.
    if (auto* ears = c->gameObject().getComponent<AudioListener>()) ears->setEnabled(true);
  }
  invoke("attack", kArmSeconds);
  if (GameObject* o = world().find("Level4Attack")) at = o->getComponent<AttackOnCar>();
  vam = world().find("vam");
  audiosource = getComponent<AudioSource>();
  if (AudioSource* s = audiosource.get()) s->volume = world().prefs().getFloat(saved::kSound);
}

void RocketLauncher::attack() {
  if (AudioSource* s = audiosource.get()) s->setEnabled(true);
  // Aim before pushing: the force follows the rocket's own forward direction.
  if (GameObject* car = world().find("hummerchild")) transform().lookAt(car->transform());
  if (auto* body = getComponent<Rigidbody>()) body->addForce(transform().forward() * kPush * world().time().deltaTime);
}

void RocketLauncher::onTriggerEnter(Collider& other) {
  world().log("other.name");
  // A further engine collider touched after the first would otherwise schedule the spark and the
  // failure again.
  if (!enabled() || exploded_ || !other.gameObject().compareTag(tags::kEng)) return;
  exploded_ = true;
  if (AudioSource* s = audiosource.get()) s->setEnabled(false);
  // Both delays count from the impact: spark at 0.2 s, failure at 2 s, so 1.8 s apart.
  invoke("sparkAoC", kSparkDelay);
  invoke("failll", kFailDelay);
  if (GameObject* v = vam.get()) v->transform().setParent(nullptr, true);
  // It bursts on the engine rather than flying on through the car, so its camera holds on the explosion.
  if (auto* body = getComponent<Rigidbody>()) body->setVelocity(Vec3(0));
}

// Play skips whatever is missing without a word, so this is where it gets reported.
void RocketLauncher::checkSetup(SetupReport& report) const {
  if (!gameObject().getComponentInChildren<Camera>(true)) report.problem(*this, "has no camera among its children");
  if (!getComponent<Rigidbody>()) report.problem(*this, "has no Rigidbody");
  for (const char* name : {"Level4Attack", "hummerchild", "vam"}) report.requireObject(*this, name);
}

void RocketLauncher::sparkAoC() {
  if (AttackOnCar* a = at.get()) a->sparkFunction();
}

void RocketLauncher::failll() {
  if (AttackOnCar* a = at.get()) a->fail();
}

SNIPER_BIND(RocketLauncher) {
  bind<RocketLauncher>("RocketLauncher")
      .field("cam", &RocketLauncher::cam)
      .field("at", &RocketLauncher::at)
      .field("vam", &RocketLauncher::vam)
      .field("audiosource", &RocketLauncher::audiosource)
      .op("attack", &RocketLauncher::attack)
      .op("sparkAoC", &RocketLauncher::sparkAoC)
      .op("failll", &RocketLauncher::failll);
}

}  // namespace sniper
