// The shopping-centre plaza: the sleeper gets up from his bomb 12 s in and walks away, the bomb goes off at 20 s
// whatever has happened, and 22 s in the level is lost unless it has been won or its decisive round is on its way;
// the bomb's lamp blinks lit 1 s, dark 1.5 s.
#include <gtest/gtest.h>

#include <algorithm>

#include "../missions/mission_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/campaign/level20_scriptt.hpp"
#include "game/campaign/light_manager.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

const std::string kStage = R"(
  {"prefab": "enemy", "name": "Sleeper", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600},
     "PathMover": {"enabled": false, "startOnAwake": true, "loopType": "Once", "speed": 1.2,
                   "route": [[0, 0, 30], [0, 0, 60]]}}}}},
  {"name": "Blast", "active": false},
  {"name": "Script", "components": [
     {"type": "Level20Scriptt", "enemy": {"ref": "Sleeper"}, "enemy1": {"ref": "Sleeper"}, "blast": {"ref": "Blast"}}]},
  {"name": "Lamp"},
  {"name": "Bomb Light", "components": [{"type": "LightManager", "yellowLight": {"ref": "Lamp"}}]})";

constexpr int kLevel = 20;

class Level20Test : public MissionTest {
 protected:
  // Holds the level at `scale` for good: the briefing's own end, which would set time back to 1, is called off.
  void loadAt(float scale) {
    load("Level20", kStage, kLevel);
    component<UserInterface>("User Interface").cancelInvoke("OkBtn");
    world->setTimeScale(scale);
  }
  float sleeperSpeed() { return component<Animator>("Sleeper").getFloat("Speed"); }
  bool sleeperWalks() { return component<PathMover>("Sleeper").isMoving(); }
  bool completeShown() { return active("User Interface/Overlay/Level Complete"); }
};

TEST_F(Level20Test, TheSleeperWalksAwayAtTwelveTheBombGoesOffAtTwentyAndTheLevelIsLostAtTwentyTwo) {
  for (float scale : {1.0f, 0.22f}) {
    SCOPED_TRACE(scale);
    loadAt(scale);
    const float frame = kFrame * scale;
    runFor(12 - now() - frame);
    EXPECT_FALSE(sleeperWalks()) << "he kneels at his bomb";
    EXPECT_FLOAT_EQ(sleeperSpeed(), 0);
    runFor(2 * frame);
    EXPECT_FLOAT_EQ(sleeperSpeed(), 1.2f);
    EXPECT_TRUE(sleeperWalks());
    runFor(20 - now() - frame);
    EXPECT_FALSE(active("Blast"));
    runFor(2 * frame);
    EXPECT_TRUE(active("Blast"));
    runFor(22 - now() - frame);
    EXPECT_FALSE(UserInterface::levelFailBool);
    runFor(0.2f);  // the request, then the failure a tenth of a second after it
    EXPECT_TRUE(failShown());
    EXPECT_TRUE(active("User Interface/Overlay/Level Failed/Window/Reasons/Bomb Went Off"));
    EXPECT_EQ(world->time().timeScale, 1) << "the failure gives the time back";
  }
}

// The bomb goes off even after a win, and the win stands: with the decisive shot's guard still up (the way a kill
// is made) the 22 s request is held, and a kill that came without it has its request ignored by the won level.
TEST_F(Level20Test, AfterAWinTheBombStillGoesOffAndTheLevelStaysWon) {
  const struct {
    const char* what;
    float killAt;
    bool decisive;
  } cases[] = {
      {"shot while kneeling", 8, true},
      {"shot walking away, just before the blast", 19.5f, true},
      {"shot after the blast", 21, true},
      {"killed without the decisive guard", 8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    loadAt(1);
    runFor(c.killAt - now());
    Gun::enemyDeathConform = c.decisive;
    component<Hit_Body>("Sleeper").HeadShotFun();
    EXPECT_TRUE(UserInterface::levelCompBool);
    runFor(21.9f - now());
    EXPECT_TRUE(active("Blast")) << "the bomb goes off all the same";
    runFor(std::max(23.0f, c.killAt + 4.5f) - now());  // past the failure request and the reward's delay
    EXPECT_FALSE(UserInterface::levelFailBool);
    EXPECT_FALSE(failShown());
    EXPECT_TRUE(completeShown());
    EXPECT_EQ(world->time().timeScale, 1);
  }
}

TEST_F(Level20Test, ADecisiveRoundOnItsWayAtTwentyTwoHoldsTheFailure) {
  loadAt(1);
  runFor(21.5f - now());
  Gun::enemyDeathConform = true;
  runFor(2);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_FALSE(failShown());
}

TEST_F(Level20Test, ASleeperShotDeadBeforeTwelveSecondsStaysWhereHeLies) {
  loadAt(1);
  runFor(10 - now());
  component<Hit_Body>("Sleeper").BodyShotFun();
  runFor(3);
  EXPECT_FALSE(sleeperWalks());
  EXPECT_FALSE(component<PathMover>("Sleeper").enabled());
  EXPECT_FLOAT_EQ(sleeperSpeed(), 3.1f) << "he keeps lying dead";
}

// The rifle halts its target as it fires (his animator off) and lets him go if the round misses.
TEST_F(Level20Test, ASleeperHeldForTheShotAtTwelveSecondsWaitsForItsOutcome) {
  for (bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed" : "missed");
    loadAt(1);
    runFor(11.9f - now());
    component<Animator>("Sleeper").setEnabled(false);
    runFor(0.5f);
    EXPECT_FALSE(sleeperWalks()) << "held";
    if (killed) {
      component<Hit_Body>("Sleeper").HeadShotFun();
    } else {
      component<Animator>("Sleeper").setEnabled(true);
    }
    runFor(0.5f);
    EXPECT_EQ(sleeperWalks(), !killed);
    EXPECT_FLOAT_EQ(sleeperSpeed(), killed ? 3.1f : 1.2f);
    runFor(20.1f - now());
    EXPECT_TRUE(active("Blast")) << "the bomb keeps its time";
  }
}

TEST_F(Level20Test, TheBombsLampIsDarkForASecondThenLitOneSecondAndDarkOneAndAHalfOverAndOver) {
  for (float scale : {1.0f, 0.22f}) {
    SCOPED_TRACE(scale);
    loadAt(scale);
    EXPECT_FALSE(active("Lamp")) << "dark at the start";
    // Sample each phase a little way inside it, over the length of a level.
    for (int cycle = 0; cycle < 12; ++cycle) {
      const float lit = 1 + 2.5f * cycle;
      runFor(lit + 0.05f - now());
      EXPECT_TRUE(active("Lamp")) << "cycle " << cycle;
      runFor(lit + 0.95f - now());
      EXPECT_TRUE(active("Lamp")) << "cycle " << cycle;
      runFor(lit + 1.05f - now());
      EXPECT_FALSE(active("Lamp")) << "cycle " << cycle;
      runFor(lit + 2.45f - now());
      EXPECT_FALSE(active("Lamp")) << "cycle " << cycle;
    }
  }
}

}  // namespace
}  // namespace sniper::test
