// The run of the scene "Level5": when the agent and the two civilians break into it, and how it holds the civilians'
// pace against the alarm.
#include "game/campaign/level_five.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

class LevelFiveTest : public MissionTest {
 protected:
  void SetUp() override {
    load("Level5", R"(
      {"name": "Script", "components": [{"type": "LevelFive", "bossGO": {"ref": "Agent"}, "C1": {"ref": "Runner A"},
                                         "C2": {"ref": "Runner B"}}]},
      {"name": "Agent", "tag": "Boss", "components": [{"type": "Animator"},
         {"type": "PathMover", "route": [[0, 0, 0], [0, 0, 500]], "speed": 1, "startOnAwake": true}]},
      {"name": "Runner A", "tag": "Civilian", "components": [{"type": "Animator"},
         {"type": "PathMover", "route": [[5, 0, 0], [5, 0, 500]], "speed": 1, "startOnAwake": true}]},
      {"name": "Runner B", "tag": "Civilian", "components": [{"type": "Animator"},
         {"type": "PathMover", "route": [[9, 0, 0], [9, 0, 500]], "speed": 1, "startOnAwake": true}]},
      {"name": "Bystander", "tag": "Civilian", "components": [{"type": "Animator"},
         {"type": "PathMover", "route": [[12, 0, 0], [12, 0, 500]], "speed": 1, "startOnAwake": true}]})",
         7);
    component<UserInterface>("User Interface").boosGO = object("Agent");
  }
  float state(const char* name) { return component<Animator>(name).getFloat("Speed"); }
  float pace(const char* name) { return component<PathMover>(name).currentSpeed(); }
};

TEST_F(LevelFiveTest, TheAgentAndBothCiviliansRunFromThreeSecondsOn) {
  runFor(2.9f);
  EXPECT_FLOAT_EQ(state("Agent"), 0);
  EXPECT_FLOAT_EQ(pace("Agent"), 1);
  runFor(0.2f);
  for (const char* name : {"Agent", "Runner A", "Runner B"}) {
    EXPECT_FLOAT_EQ(state(name), 5.5f) << name;
    EXPECT_FLOAT_EQ(pace(name), 3) << name;
  }
  EXPECT_FLOAT_EQ(state("Bystander"), 0);
  EXPECT_FLOAT_EQ(pace("Bystander"), 1);
}

// The alarm slows the agent and every other civilian to its 2.5; the two runners are back at 3 within the frame.
TEST_F(LevelFiveTest, TheRunnersKeepTheirPaceThroughTheAlarm) {
  runFor(4);
  component<UserInterface>("User Interface").Caution();
  EXPECT_FLOAT_EQ(pace("Agent"), 2.5f);
  EXPECT_FLOAT_EQ(pace("Bystander"), 2.5f);
  step();
  EXPECT_FLOAT_EQ(pace("Runner A"), 3);
  EXPECT_FLOAT_EQ(pace("Runner B"), 3);
  EXPECT_FLOAT_EQ(pace("Agent"), 2.5f);
  EXPECT_FLOAT_EQ(state("Runner A"), 2.5f) << "the alarm's run state stays; only the pace is held";
}

}  // namespace
}  // namespace sniper::test
