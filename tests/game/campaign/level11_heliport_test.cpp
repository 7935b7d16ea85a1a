// Campaign level 10 with the shipped heliport, headless and stepped frame by frame: the leader stays in the
// helicopter's cabin until he steps out, a bodyguard's kill scores nothing but sends the ground crewman running, and
// the leader who reaches his car is gone and the level fails 2 s later (and the guarded failure's tenth of a second).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <sstream>

#include "game/ballistics/hit_body.hpp"
#include "game/campaign/level11_script.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/end_point.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/motion/path_mover.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level11HeliportTest, TheLeaderStepsOutAtFiveSecondsAndGetsAwayInHisCar) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level11", 10, err)) << err.str();
  World& world = *level.world;
  GameObject* leader = world.find("Mafia Leader");
  GameObject* guard = world.find("Bodyguard Left");
  GameObject* crewman = world.find("Ground Crewman");
  ASSERT_TRUE(leader && guard && crewman);
  const Vec3 cabin = leader->transform().position();
  world.step(kFrame);
  ASSERT_NE(LEVEL11SCRIPT::instance.get(), nullptr);
  auto gameTime = [&] { return world.time().time; };
  auto runTo = [&](double t) {
    while (gameTime() < t && !UserInterface::levelFailBool) world.step(kFrame);
  };

  runTo(4.9);
  EXPECT_LT(glm::distance(leader->transform().position(), cabin), 0.01f) << "still in the cabin";
  runTo(6);
  EXPECT_GT(glm::distance(leader->transform().position(), cabin), 1.0f) << "out of the door";

  guard->getComponent<Hit_Body>()->HeadShotFun();
  world.step(kFrame);
  EXPECT_EQ(UserInterface::score, 0) << "a bodyguard's kill scores nothing";
  EXPECT_TRUE(crewman->getComponent<PathMover>()->isMoving()) << "the kill sends the crewman running";

  while (!EndPoint::enemyescape && gameTime() < 40) world.step(kFrame);
  ASSERT_TRUE(EndPoint::enemyescape);
  const double escaped = gameTime();
  EXPECT_NEAR(escaped, 24.6, 0.5);
  EXPECT_FALSE(leader->activeSelf()) << "he got into the car";
  runTo(escaped + 2.05);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runTo(escaped + 2.3);
  EXPECT_TRUE(UserInterface::levelFailBool);
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
