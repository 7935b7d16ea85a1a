// The hostage takers' level: the two of them step out at 7 s and 9 s of game time (stretched by the slowed
// briefing), and 55 s in the level is lost unless it has been won or its decisive round is on its way.
#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/campaign/level10_manager.hpp"
#include "game/campaign/level10_script.hpp"
#include "game/weapon/gun.hpp"

namespace sniper::test {
namespace {

const std::string kStage = R"(
  {"name": "Taker One", "active": false}, {"name": "Taker Two", "active": false},
  {"name": "Script", "components": [
     {"type": "Level10Script", "EnemyOne": {"ref": "Taker One"}, "EnemyTwo": {"ref": "Taker Two"}}]},
  {"name": "Shown One", "active": false}, {"name": "Shown Two", "active": false},
  {"name": "Manager", "components": [
     {"type": "level10Manager", "obj1": {"ref": "Shown One"}, "obj2": {"ref": "Shown Two"}}]})";

class Level10Test : public MissionTest {
 protected:
  // Holds the level at `scale` for good: the briefing's own end, which would set time back to 1, is called off.
  void loadAt(float scale) {
    load("Level10", kStage, 11);
    component<UserInterface>("User Interface").cancelInvoke("OkBtn");
    world->setTimeScale(scale);
  }
};

TEST_F(Level10Test, TheHostageTakersStepOutAtSevenAndNineSecondsOfGameTime) {
  for (float scale : {1.0f, 0.22f}) {
    SCOPED_TRACE(scale);
    loadAt(scale);
    const float frame = kFrame * scale;
    runFor(7 - now() - frame);
    EXPECT_FALSE(active("Taker One"));
    runFor(2 * frame);
    EXPECT_TRUE(active("Taker One"));
    runFor(9 - now() - frame);
    EXPECT_FALSE(active("Taker Two"));
    runFor(2 * frame);
    EXPECT_TRUE(active("Taker Two"));
    EXPECT_FALSE(active("Shown One")) << "ActiveME is the scene's to call";
  }
}

TEST_F(Level10Test, FiftyFiveSecondsInTheLevelIsLostUnlessWonOrItsDecisiveRoundIsOnItsWay) {
  const struct {
    const char* what;
    float scale;
    bool won, decisiveShot, fails;
  } cases[] = {
      {"too slow", 1, false, false, true},
      {"too slow in slow motion", 0.22f, false, false, true},
      {"won by then", 1, true, false, false},
      {"the decisive round on its way", 1, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    loadAt(c.scale);
    runFor(30 - now());
    if (c.won) {
      UserInterface::score = 1000;
      component<UserInterface>("User Interface").scorefun();
    }
    Gun::enemyDeathConform = c.decisiveShot;
    const float frame = kFrame * c.scale;
    runFor(55 - now() - frame);
    EXPECT_FALSE(failShown());
    runFor(0.2f);  // the request, then the failure a tenth of a second after it
    EXPECT_EQ(UserInterface::levelFailBool, c.fails);
    EXPECT_EQ(failShown(), c.fails);
    if (c.fails) {
      EXPECT_TRUE(active("User Interface/Overlay/Level Failed/Window/Reasons/Out Of Time"));
      EXPECT_EQ(world->time().timeScale, 1) << "the failure gives the time back";
    }
  }
}

TEST_F(Level10Test, ActiveMEShowsBothObjects) {
  loadAt(1);
  component<level10Manager>("Manager").ActiveME();
  EXPECT_TRUE(active("Shown One"));
  EXPECT_TRUE(active("Shown Two"));
}

}  // namespace
}  // namespace sniper::test
