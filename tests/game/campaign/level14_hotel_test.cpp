// Campaign level 14 with the shipped hotel forecourt, headless and stepped frame by frame: left alone, the first
// killer walks in and reaches the personality at the kerb in the second half of the first minute, while the second
// one waits at his post; the personality falls, and the level is lost a second later, telling why.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <sstream>

#include "game/hud/user_interface.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level14HotelTest, TheFirstKillerReachesThePersonalityAndTheLevelIsLostASecondLater) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level14", 14, err)) << err.str();
  World& world = *level.world;
  GameObject* personality = world.find("Personality");
  GameObject* waiting = world.find("Killer 2");
  ASSERT_TRUE(personality && waiting);
  const Vec3 post = waiting->transform().position();
  auto& victim = *personality->getComponent<Animator>();
  auto gameTime = [&] { return world.time().time; };

  while (victim.getFloat("Speed") != 3.2f && gameTime() < 60) world.step(kFrame);
  const double reached = gameTime();
  EXPECT_GT(reached, 30) << "time to find and shoot both";
  EXPECT_LT(reached, 42);
  EXPECT_LT(glm::distance(waiting->transform().position(), post), 0.01f) << "the second killer waits at his post";
  while (gameTime() < reached + 0.95) world.step(kFrame);
  EXPECT_FALSE(UserInterface::levelFailBool);
  while (gameTime() < reached + 1.1) world.step(kFrame);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(UserInterface::instance->failCause(), FailCause::VictimKilled);
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
