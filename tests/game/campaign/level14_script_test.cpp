// The two serial killers: whichever dies first starts the 10 s limit for the second (the first killer's death also
// sends the second one in), and with both dead the level runs at half speed against the action camera's pull until
// the complete panel comes up, then at 1 for good.
#include "game/campaign/level14_script.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/bulletcam/as_action_camera.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

constexpr const char* kScene = R"(
  {"prefab": "enemy", "name": "Killer 1", "position": [-4, 0, 30],
   "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}}}}},
  {"prefab": "enemy", "name": "Killer 2", "position": [4, 0, 30],
   "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}, "PathMover": {"enabled": false,
      "route": [[4, 0, 30], [4, 0, 60]], "speed": 1}}}}},
  {"prefab": "action_camera", "name": "AS_ActionCamera"},
  {"name": "Level Script", "components": [
     {"type": "Level14Script", "Enemy1": {"ref": "Killer 1"}, "enemy2": {"ref": "Killer 2"},
      "enemyy2": {"ref": "Killer 2"}}]})";

class Level14Test : public MissionTest {
 protected:
  void SetUp() override {
    load("Level14", kScene, 14);
    ui().OkBtn();
    runFor(2);
  }

  UserInterface& ui() { return component<UserInterface>("User Interface"); }
  Level14Script& script() { return component<Level14Script>("Level Script"); }
  float speedOf(const std::string& who) { return component<Animator>(who).getFloat("Speed"); }
  void kill(const std::string& who) { component<Hit_Body>(who).HeadShotFun(); }
  float timeScale() const { return world->time().timeScale; }
};

struct FirstKill {
  const char* name;
  const char* first;
  bool sendsTheSecondIn;
};

class Level14Limit : public Level14Test, public ::testing::WithParamInterface<FirstKill> {};

TEST_P(Level14Limit, TheFirstDeathFailsTheLevelTenSecondsLaterUnlessTheSecondFollows) {
  const FirstKill& p = GetParam();
  kill(p.first);
  step();
  EXPECT_TRUE(script().chk);
  EXPECT_EQ(component<PathMover>("Killer 2").enabled(), p.sendsTheSecondIn);
  if (p.sendsTheSecondIn) {
    EXPECT_FLOAT_EQ(speedOf("Killer 2"), 0.2f);
  }
  // The other killer's death is what the limit waits for; a second check of the first death starts nothing new.
  runFor(9.9f);
  EXPECT_EQ(logged("Level Should Fail"), 0);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runFor(0.2f);
  EXPECT_EQ(logged("Level Should Fail"), 1);
  runFor(1);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_TRUE(failShown());
  EXPECT_EQ(ui().failCause(), FailCause::OutOfTime);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  runFor(12);
  EXPECT_EQ(logged("Level Should Fail"), 1);
}

INSTANTIATE_TEST_SUITE_P(, Level14Limit,
                         ::testing::Values(FirstKill{"WalkerFirst", "Killer 1", true},
                                           FirstKill{"WaitingKillerFirst", "Killer 2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level14Test, ADeathPoseOnlyCountsAtExactlyThreePointOne) {
  component<Animator>("Killer 1").setFloat("Speed", 3.1001f);
  component<Animator>("Killer 2").setFloat("Speed", 3.0999f);
  step(3);
  EXPECT_FALSE(script().chk);
  EXPECT_FALSE(component<PathMover>("Killer 2").enabled());
}

TEST_F(Level14Test, BothDownHoldsHalfSpeedAgainstTheActionCameraUntilTheCompletePanelThenOne) {
  auto& camera = component<AS_ActionCamera>("AS_ActionCamera");
  kill("Killer 1");
  runFor(8);
  kill("Killer 2");
  EXPECT_TRUE(UserInterface::levelCompBool);
  // The action camera's bullet time pulls one way and then the other; the script has the last word every frame.
  camera.SlowmotionNow(0.05f, 1);
  for (int i = 0; i < 30; ++i) {
    step();
    ASSERT_FLOAT_EQ(timeScale(), 0.5f) << i;
  }
  EXPECT_TRUE(camera.drivesTime());
  EXPECT_TRUE(script().slowMotionHeld());
  // The limit started by the first kill runs out inside the completion: its request changes nothing for good.
  runFor(2);
  EXPECT_EQ(logged("Level Should Fail"), 1);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  EXPECT_FALSE(active("User Interface/Overlay/Level Complete"));
  // Four seconds of game time after the win its panel is up, and time runs at 1 from then on.
  runFor(2);
  ASSERT_TRUE(active("User Interface/Overlay/Level Complete"));
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(script().slowMotionHeld());
  step(60);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(camera.drivesTime());
  EXPECT_FALSE(UserInterface::levelFailBool);
}

// Both killed within one frame (the second round of an auto-fire burst lands with the first): the second killer stays
// down, and the slow motion holds.
TEST_F(Level14Test, TheSlowMotionStandsAsideWhileTheBulletCameraRidesOrTheGameIsPaused) {
  kill("Killer 2");
  kill("Killer 1");
  step();
  EXPECT_FLOAT_EQ(speedOf("Killer 2"), 3.1f);
  EXPECT_FALSE(component<PathMover>("Killer 2").enabled());
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  GameObject& ride = world->createObject("Ride");
  ride.setTag("myActionCam");
  world->setTimeScale(0.02f);
  step(3);
  EXPECT_FLOAT_EQ(timeScale(), 0.02f);
  world->destroy(&ride);
  step(2);
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  UserInterface::pauseBool = true;
  world->setTimeScale(0);
  step(3);
  EXPECT_FLOAT_EQ(timeScale(), 0);
}

}  // namespace
}  // namespace sniper::test
