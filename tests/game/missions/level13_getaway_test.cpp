// Campaign level 13's getaway with the shipped content, headless and stepped frame by frame: nobody stops the
// terrorist, so he runs the whole way to the car in the lay-by, always far enough from the roof for a decisive shot's
// bullet camera to end on time, and the frame he reaches its door he is gone and the level is lost, with the player
// given some half a minute of play after the briefing. None of the people on the plaza sets the marker off.
#include <gtest/gtest.h>

#include <sstream>

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level13GetawayTest, TheTerroristReachesTheCarFarFromTheRoofAndIsGoneWithTheLevelLostAtOnce) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level13", 13, err)) << err.str();
  World& world = *level.world;
  GameObject* terrorist = world.find("Terrorist");
  GameObject* roof = world.find("Player Spawn");
  GameObject* door = world.find("Car Door Marker");
  ASSERT_TRUE(terrorist && roof && door);
  const Vec3 eye = roof->transform().position();
  const Vec3 doorAt = door->transform().position();

  world.step(kFrame);  // the walker sets him on his route's first point
  float nearest = 1e9f;
  Vec3 last = terrorist->transform().position();
  while (!UserInterface::levelFailBool && world.time().time < 60) {
    last = terrorist->transform().position();
    nearest = std::min(nearest, glm::distance(eye, last));
    world.step(kFrame);
  }
  ASSERT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(UserInterface::instance->failCause(), FailCause::TargetEscaped);
  const float failedAt = world.time().time;
  EXPECT_GT(failedAt, 32) << "the briefing's 1.5 s and half a minute of play";
  EXPECT_LT(failedAt, 37);
  EXPECT_LT(glm::distance(Vec3(last.x, doorAt.y, last.z), doorAt), 1.5f) << "he was at the car's door";
  EXPECT_GT(nearest, 88) << "a decisive shot anywhere on his run rides a bullet camera that ends on time";
  world.step(kFrame);
  EXPECT_EQ(world.find("Terrorist"), nullptr) << "he is in the car";
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
