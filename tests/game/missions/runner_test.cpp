// The escaped prisoners' runner: where it goes, how fast, and when it stays put.
#include <gtest/gtest.h>

#include "game/ballistics/hit_body.hpp"
#include "game/missions/enemy.hpp"
#include "mission_fixture.hpp"
#include "platform/anim/animator.hpp"

namespace sniper::test {
namespace {

class RunnerTest : public MissionTest {
 protected:
  Enemy& runner(const std::string& area = "") {
    load("Level12",
         R"({"name": "Prisoner", "position": [10, 0.5, 40], "components": [
        {"type": "Hit_Body"}, {"type": "Animator", "parameter": "Speed"},
        {"type": "Enemy", "Myself": {"ref": "Prisoner"})" +
             area + "}]}",
         12);
    return component<Enemy>("Prisoner");
  }
};

TEST_F(RunnerTest, DestinationsAreWholeMetresInsideItsAreaBothEndsIncluded) {
  struct Case {
    const char* area;
    Vec2 lo, hi;
  } cases[] = {
      {"", {-200, -200}, {199, 199}},
      {R"(, "areaMin": [-12, 30], "areaMax": [12, 60])", {-12, 30}, {12, 60}},
      {R"(, "areaMin": [5, 80], "areaMax": [-5, 70])", {-5, 70}, {5, 80}},  // given the wrong way round
      {R"(, "areaMin": [3, 50], "areaMax": [3, 50])", {3, 50}, {3, 50}},    // a single point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    Enemy& e = runner(c.area);
    bool sawLowX = false, sawHighX = false;
    for (int i = 0; i < 4000; ++i) {
      e.timethink = 0;
      step();
      const Vec3 t = e.targetPosition;
      ASSERT_GE(t.x, c.lo.x);
      ASSERT_LE(t.x, c.hi.x);
      ASSERT_GE(t.z, c.lo.y);
      ASSERT_LE(t.z, c.hi.y);
      ASSERT_EQ(t.x, std::round(t.x));
      ASSERT_EQ(t.z, std::round(t.z));
      ASSERT_GE(e.timethink, 100);
      ASSERT_LE(e.timethink, 499);
      sawLowX |= t.x == c.lo.x;
      sawHighX |= t.x == c.hi.x;
    }
    if (c.hi.x - c.lo.x < 40) {
      EXPECT_TRUE(sawLowX && sawHighX);
    }
  }
}

TEST_F(RunnerTest, ItRunsStraightAtItsDestinationAtItsSpeedAndStaysLevel) {
  Enemy& e = runner(R"(, "areaMin": [10, 90], "areaMax": [10, 90], "timethink": 0)");
  // The first frame chose the destination, 50 m north, and counts down from there.
  EXPECT_EQ(e.targetPosition, Vec3(10, 0.5f, 90));
  // Game time: the briefing's slow motion slows it down with everything else.
  const int think = e.timethink;
  const float z0 = object("Prisoner")->transform().position().z;
  const double t0 = now();
  step(60);
  EXPECT_EQ(e.timethink, think - 60);
  const Vec3 p = object("Prisoner")->transform().position();
  EXPECT_NEAR(p.z - z0, 3.0 * (now() - t0), 1e-3);
  EXPECT_NEAR(p.x, 10, 1e-4f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_GT(object("Prisoner")->transform().forward().z, 0.99f);
  EXPECT_FLOAT_EQ(component<Animator>("Prisoner").getFloat("Speed"), 3);
  // It stops on its destination rather than overshooting it.
  runFor(20);
  EXPECT_NEAR(object("Prisoner")->transform().position().z, 90, 1e-3f);
}

TEST_F(RunnerTest, AShotDeadOrHeldRunnerStaysWhereItIs) {
  for (bool dead : {true, false}) {
    SCOPED_TRACE(dead ? "dead" : "held for the shot");
    Enemy& e = runner(R"(, "areaMin": [10, 90], "areaMax": [10, 90])");
    step(30);
    if (dead) {
      component<Hit_Body>("Prisoner").isEnemyDead = true;
    } else {
      component<Animator>("Prisoner").setEnabled(false);
    }
    const Vec3 before = object("Prisoner")->transform().position();
    step(60);
    EXPECT_EQ(object("Prisoner")->transform().position(), before);
    if (!dead) {  // a missed shot lets it run on
      component<Animator>("Prisoner").setEnabled(true);
      step(10);
      EXPECT_GT(object("Prisoner")->transform().position().z, before.z);
    }
    (void)e;
  }
}

}  // namespace
}  // namespace sniper::test
