// Campaign level 9's chase with the shipped content, headless and stepped frame by frame: the getaway car stops at
// its stop line and is swapped for its stopped twin with the driver at the wheel, the robber reaches its door ahead
// of the policeman, and when the policeman reaches the escape point both are gone and the level fails a second
// later (and the guarded failure's tenth of a second), before the robber on the steps is due to shoot the teller.
#include <gtest/gtest.h>

#include <sstream>

#include "game/hud/user_interface.hpp"
#include "game/missions/end_point.hpp"
#include "game/missions/level6_anims.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level6ChaseTest, TheCarStopsTheRobberReachesItAndTheChaseEndsTheLevel) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level6", 9, err)) << err.str();
  World& world = *level.world;
  auto find = [&](const char* name) {
    GameObject* o = world.find(name);  // active objects only
    EXPECT_NE(o, nullptr) << name;
    return o;
  };
  GameObject* car = find("Getaway Car");
  auto* swap = car ? car->getComponent<level6Anims>() : nullptr;
  ASSERT_NE(swap, nullptr);
  GameObject* stopped = swap->Car2Off.get();  // inactive objects are not found by name
  GameObject* officer = find("Lv6_Officer");
  GameObject* robber = find("Soldier1");
  ASSERT_TRUE(car && stopped && officer && robber);

  // Game time: the first 1.5 s are the slowed briefing, about 6.8 s on the clock of these steps.
  auto gameTime = [&] { return world.time().time; };
  while (gameTime() < 13 && !UserInterface::levelFailBool) world.step(kFrame);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_TRUE(stopped->activeSelf());
  const GameObject* driver = swap->Villian.get();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->transform().parent(), &stopped->transform());
  EXPECT_TRUE(driver->activeSelf());
  const Vec3 door = robber->transform().position();
  EXPECT_GT(door.x, 55) << "the robber is at the car";
  EXPECT_LT(officer->transform().position().x, door.x - 4) << "the policeman is still behind him";
  EXPECT_FALSE(UserInterface::levelFailBool);

  while (!EndPoint::enemyescape && gameTime() < 20) world.step(kFrame);
  ASSERT_TRUE(EndPoint::enemyescape);
  const float escaped = gameTime();
  EXPECT_FALSE(officer->activeSelf());
  EXPECT_FALSE(robber->activeSelf());
  while (!UserInterface::levelFailBool && gameTime() < escaped + 3) world.step(kFrame);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_NEAR(gameTime() - escaped, 1.1f, 0.05f);  // the request a second later, its failure 0.1 s after
  EXPECT_LT(gameTime(), 21) << "before the teller's execution";
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
