// The nightclub street's script: the leader's death stops both his guards, and holds them stopped.
#include "game/campaign/level15_script.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

// The leader stands (no walk driver, so a "Speed" set by hand stays); the guards walk their own routes.
constexpr const char* kScene = R"(
  {"prefab": "mafia_don", "name": "Leader", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}}}}},
  {"prefab": "lookout", "name": "Guard Left", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600},
     "PathMover": {"enabled": true, "startOnAwake": true, "route": [[-2, 0, 0], [-2, 0, 60]], "speed": 1.5}}}}},
  {"prefab": "lookout", "name": "Guard Right", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600},
     "PathMover": {"enabled": true, "startOnAwake": true, "route": [[2, 0, 0], [2, 0, 60]], "speed": 1.5}}}}},
  {"name": "Script", "components": [
     {"type": "Level15Script", "enemy1": {"ref": "Guard Left"}, "enemy2": {"ref": "Guard Right"},
      "Boos": {"ref": "Leader"}}]})";

class Level15ScriptTest : public MissionTest {
 protected:
  PathMover& guard(const char* name) { return component<PathMover>(name); }
  float z(const char* name) { return object(name)->transform().position().z; }
};

TEST_F(Level15ScriptTest, OnlyTheLeadersDeathStopsHisGuards) {
  struct Case {
    float speed;
    bool stops;
  };
  // 3.1 is the death the hit receivers give; the alarm's run, the other fall and near misses of 3.1 are not it.
  const Case cases[] = {{3.1f, true}, {2.5f, false}, {3.5f, false}, {3.2f, false}, {3.1001f, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    load("Level15", kScene, 15);
    runFor(1);
    ASSERT_TRUE(guard("Guard Left").isMoving());
    component<Animator>("Leader").setFloat("Speed", c.speed);
    step();
    EXPECT_EQ(guard("Guard Left").isMoving(), !c.stops);
    EXPECT_EQ(guard("Guard Right").isMoving(), !c.stops);
  }
}

TEST_F(Level15ScriptTest, TheGuardsOfADeadLeaderStayWhereTheyStood) {
  load("Level15", kScene, 15);
  runFor(2);
  component<Hit_Body>("Leader").HeadShotFun();
  step();
  ASSERT_FLOAT_EQ(component<Animator>("Leader").getFloat("Speed"), 3.1f);
  const float left = z("Guard Left");
  const float right = z("Guard Right");
  EXPECT_GT(left, 2.5f) << "they had walked on with him";
  runFor(5);
  EXPECT_FALSE(guard("Guard Left").isMoving());
  EXPECT_FALSE(guard("Guard Right").isMoving());
  EXPECT_NEAR(z("Guard Left"), left, 0.05f);
  EXPECT_NEAR(z("Guard Right"), right, 0.05f);
}

}  // namespace
}  // namespace sniper::test
