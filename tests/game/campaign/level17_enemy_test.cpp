// The bank's gunfight: 13 s of game time in the terrorists shoot down the policeman the script names, and 3 s later
// the level is lost, whether the briefing's slowed time runs out or is tapped away; a won level, or one whose
// decisive round is on its way, keeps him on his feet and ignores the late request.
#include "game/campaign/level17_enemy.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"

namespace sniper::test {
namespace {

const std::string kStage = R"(
  {"prefab": "police_officer", "name": "Police 1", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}}}}},
  {"name": "Script", "components": [{"type": "Level17enemy", "enemy1": {"ref": "Police 1"}}]})";

class Level17Test : public MissionTest {
 protected:
  void SetUp() override { load("Level17", kStage, 17); }

  UserInterface& ui() { return component<UserInterface>("User Interface"); }
  Animator& police() { return component<Animator>("Police 1"); }
  void runTo(float seconds) { runFor(seconds - static_cast<float>(now())); }
};

TEST_F(Level17Test, ThePolicemanFallsThirteenSecondsInAndTheLevelIsLostThreeSecondsLater) {
  for (bool tappedAway : {false, true}) {
    SCOPED_TRACE(tappedAway ? "briefing tapped away" : "briefing runs out");
    load("Level17", kStage, 17);
    police().setFloat("Speed", 8.5f);  // ducking behind his car
    if (tappedAway) ui().OkBtn();
    runTo(12.95f);
    EXPECT_FLOAT_EQ(police().getFloat("Speed"), 8.5f);
    runTo(13.05f);
    EXPECT_FLOAT_EQ(police().getFloat("Speed"), 3.1f);
    runTo(15.95f);
    EXPECT_FALSE(ui().isInvoking("LevelFailfun"));
    runTo(16.05f);
    EXPECT_TRUE(ui().isInvoking("LevelFailfun"));
    runTo(17.2f);
    EXPECT_TRUE(UserInterface::levelFailBool);
    EXPECT_TRUE(failShown());
    EXPECT_EQ(ui().failCause(), FailCause::PoliceKilled);
    EXPECT_TRUE(active("User Interface/Overlay/Level Failed/Window/Reasons/Police Killed"));
  }
}

TEST_F(Level17Test, AWonLevelOrADecisiveRoundOnItsWayKeepsThePolicemanUpAndTheLevelWon) {
  const struct {
    const char* what;
    bool won, decisiveShot;
  } cases[] = {{"both terrorists down", true, false}, {"the decisive round on its way", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load("Level17", kStage, 17);
    ui().OkBtn();
    runTo(10);
    if (c.won) {
      UserInterface::score = 1000;
      ui().scorefun();
      ASSERT_TRUE(UserInterface::levelCompBool);
    }
    Gun::enemyDeathConform = c.decisiveShot;
    runTo(18);
    EXPECT_NE(police().getFloat("Speed"), 3.1f);
    EXPECT_FALSE(UserInterface::levelFailBool);
    EXPECT_FALSE(failShown());
  }
}

}  // namespace
}  // namespace sniper::test
