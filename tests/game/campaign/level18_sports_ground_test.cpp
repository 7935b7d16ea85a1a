// Campaign level 18 with the shipped sports ground, headless and stepped frame by frame: the briefing shows the
// scene's own objective picture, the leaders stay in the tunnel until 15 s and 17 s, a bodyguard's kill scores nothing,
// and the first leader to reach the helicopter's door is away, the level failing a moment later.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <sstream>
#include <string>

#include "game/ballistics/hit_body.hpp"
#include "game/campaign/level18_script.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/chk_villianend.hpp"
#include "game/state/fail_cause.hpp"
#include "platform/core/engine.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level18SportsGroundTest, TheLeadersComeOutOfTheTunnelAndTheFirstAtTheHelicopterDoorLosesTheLevel) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level18", 18, err)) << err.str();
  World& world = *level.world;
  // The leaders are off until they come out, so they are found through the script that brings them.
  auto* script = world.findObjectOfType<Level18script>();
  ASSERT_NE(script, nullptr);
  GameObject* one = script->EnemyOne.get();
  GameObject* two = script->EnemyTwo.get();
  GameObject* guard = world.find("Bodyguard Door");
  GameObject* door = world.find("Helicopter/Door");
  ASSERT_TRUE(one && two && guard && door);
  // Level 18 has no picture of its own in the objective list: the briefing shows the scene's, and only that one.
  world.step(kFrame);
  const std::string icon = "User Interface/Overlay/Objective Panel/Window/Target Icon/";
  ASSERT_NE(world.find(icon + "Scene Objective"), nullptr) << "the scene's picture is up";
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(world.find(icon + "Objective " + std::to_string(n)), nullptr) << n;
  auto gameTime = [&] { return world.time().time; };
  auto runTo = [&](double t) {
    while (gameTime() < t && !UserInterface::levelFailBool) world.step(kFrame);
  };

  runTo(14.9);
  EXPECT_FALSE(one->activeSelf()) << "still in the tunnel";
  guard->getComponent<Hit_Body>()->HeadShotFun();
  world.step(kFrame);
  EXPECT_EQ(UserInterface::score, 0) << "a bodyguard's kill scores nothing";
  runTo(15.1);
  EXPECT_TRUE(one->activeSelf());
  EXPECT_FALSE(two->activeSelf());
  runTo(17.1);
  EXPECT_TRUE(two->activeSelf());

  while (!Chk_Villianend::touchbody && gameTime() < 60) world.step(kFrame);
  ASSERT_TRUE(Chk_Villianend::touchbody) << "a leader reached the door";
  const double aboard = gameTime();
  EXPECT_NEAR(aboard, 39.6, 1.0);
  EXPECT_LT(glm::distance(one->transform().position(), door->transform().position()), 2.0f) << "the first one";
  EXPECT_FALSE(UserInterface::levelFailBool);
  runTo(aboard + 1.3);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(UserInterface::instance.get()->failCause(), FailCause::TargetEscaped);
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
