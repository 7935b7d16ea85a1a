// Campaign level 1's traffic with the shipped content, headless and stepped frame by frame: the cars drive their
// loop on the road with their wheels rolling, and over a whole lap none of them ever comes between the rooftop and
// anyone walking the street, so the traffic never stops a shot.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/ambient/move_animator.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr float kLap = 70;  // seconds: the 409 m loop at 6 m/s, and a little more

// The car's collider, in the car's own frame (metres).
constexpr Vec3 kHalfSize{0.95f, 0.8f, 2.2f};
constexpr Vec3 kCentre{0, 0.8f, 0};

bool insideCar(const Transform& car, Vec3 point) {
  const Vec3 local = glm::inverse(car.rotation()) * (point - car.position()) - kCentre;
  return std::abs(local.x) <= kHalfSize.x && std::abs(local.y) <= kHalfSize.y && std::abs(local.z) <= kHalfSize.z;
}

// The main street (x within ±7 m, z from -30 to 230) or the cross street (z within 100 ± 6 m).
bool onTheRoad(Vec3 p) { return (std::abs(p.x) <= 7 && p.z >= -30 && p.z <= 230) || std::abs(p.z - 100) <= 6; }

class Level2TrafficTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::get().resetStatics();
    std::ostringstream err;
    ASSERT_TRUE(level.openAsLevel("Level2", 1, err)) << err.str();
    world = level.world.get();
  }
  void TearDown() override {
    level.close();
    Registry::get().resetStatics();
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world->step(kFrame);
  }

  HeadlessLevel level;
  World* world = nullptr;
};

TEST_F(Level2TrafficTest, CarsLapTheStreetWithRollingWheelsAndNeverShieldAWalker) {
  std::vector<GameObject*> cars;
  for (const char* name : {"Traffic Car Blue", "Traffic Car White", "Traffic Car Green"}) {
    cars.push_back(world->find(name));
    ASSERT_NE(cars.back(), nullptr) << name;
  }
  run(16);  // past the intro (8 s of game time, the first ones slowed by the briefing): the player is on the roof
  const GameObject* eye = world->find("Player Spawn/Player/Main Camera");
  ASSERT_NE(eye, nullptr);
  const Vec3 from = eye->transform().position();
  const std::vector<MoveAnimator*> walkers = world->findObjectsOfType<MoveAnimator>();
  ASSERT_GE(walkers.size(), 7u) << "Frank and six civilians";

  const Transform* wheel = cars[0]->transform().find("Wheel FL");
  ASSERT_NE(wheel, nullptr);
  const Quat wheelBefore = wheel->localRotation();
  std::vector<float> southmost(cars.size(), 1e9f);
  int shielded = 0;
  for (float t = 0; t < kLap; t += 0.25f) {
    run(0.25f);
    for (size_t c = 0; c < cars.size(); ++c) {
      const Vec3 at = cars[c]->transform().position();
      EXPECT_TRUE(onTheRoad(at)) << cars[c]->name() << " at " << at.x << ", " << at.z;
      southmost[c] = std::min(southmost[c], at.z);
      for (const MoveAnimator* walker : walkers) {
        const Vec3 chest = walker->transform().position() + Vec3(0, 1.2f, 0);
        const float length = glm::distance(from, chest);
        for (float s = 0; s < length; s += 0.25f) {
          if (insideCar(cars[c]->transform(), glm::mix(from, chest, s / length))) {
            ++shielded;
            ADD_FAILURE() << cars[c]->name() << " shields " << walker->gameObject().name() << " at " << t << " s";
            break;
          }
        }
      }
    }
    if (shielded > 3) break;
  }
  for (size_t c = 0; c < cars.size(); ++c) {
    EXPECT_LT(southmost[c], -10) << cars[c]->name() << " made its U-turn below the rooftop";
  }
  EXPECT_NE(wheel->localRotation(), wheelBefore) << "the wheels roll";
}

}  // namespace
}  // namespace sniper::test
