// The heliport's script: a kill sets the ground crewman running, in the scene "Level11" only.
#include "game/campaign/level11_script.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

// The leader's kill scores nothing here, so the alarm that sets every civilian running stays out of it.
constexpr const char* kScene = R"(
  {"prefab": "red_suit", "name": "Leader", "overrides": {".": {"components": {
     "Hit_Body": {"time2On": 3600, "scoresKill": false},
     "PathMover": {"enabled": true, "route": [[0, 0, 30], [0, 0, 2]], "speed": 0}}}}},
  {"prefab": "dock_worker", "name": "Crewman", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600},
     "PathMover": {"enabled": true, "startOnAwake": false, "route": [[4, 0, 0], [4, 0, 40]], "speed": 3}}}}},
  {"name": "Script", "components": [
     {"type": "LEVEL11SCRIPT", "Civiliananim": {"ref": "Crewman"}, "sp": {"ref": "Crewman"}}]})";

// Running shows up in two separate places, the animator's "Speed" parameter and the path mover, so
// the tests read both: either one could change without the other.
class Level11ScriptTest : public MissionTest {
 protected:
  float crewmanSpeed() { return component<Animator>("Crewman").getFloat("Speed"); }
  bool crewmanMoving() { return component<PathMover>("Crewman").isMoving(); }
};

TEST_F(Level11ScriptTest, TheScriptOfTheLoadedSceneIsTheInstance) {
  load("Level11", kScene, 10);
  EXPECT_EQ(LEVEL11SCRIPT::instance.get(), &component<LEVEL11SCRIPT>("Script"));
  // His path mover is enabled but has startOnAwake off, so two idle seconds prove that the route
  // does not begin by itself before ChanAnim is called directly, without a kill.
  runFor(2);
  EXPECT_FALSE(crewmanMoving()) << "he waits for a shot";
  component<LEVEL11SCRIPT>("Script").ChanAnim();
  step();
  EXPECT_FLOAT_EQ(crewmanSpeed(), 2.2f);
  EXPECT_TRUE(crewmanMoving());
}

TEST_F(Level11ScriptTest, OnlyAKillInTheHeliportSceneSetsTheCrewmanRunning) {
  struct Case {
    const char* scene;
    bool head;
    bool runs;
  };
  // The same stage, script included, is loaded under each scene name, so only the name can account
  // for a different result; head and body kills are both tried in "Level11".
  const Case cases[] = {{"Level11", true, true},
                        {"Level11", false, true},
                        {"Level7", true, false},
                        {"Level12", false, false},
                        {"Level1", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.head ? " head" : " body"));
    // Each row loads the stage afresh, so a crewman set running by one row cannot pass for a
    // runner in the next; the leader is looked up after the load for the same reason.
    load(c.scene, kScene, 10);
    runFor(0.5f);
    Hit_Body& leader = component<Hit_Body>("Leader");
    if (c.head) {
      leader.HeadShotFun();
    } else {
      leader.BodyShotFun();
    }
    step();
    EXPECT_TRUE(leader.isEnemyDead);
    EXPECT_EQ(crewmanMoving(), c.runs);
    // For rows that expect no run this only rules out 2.2, whatever other value "Speed" holds.
    EXPECT_EQ(crewmanSpeed() == 2.2f, c.runs);
  }
}

}  // namespace
}  // namespace sniper::test
