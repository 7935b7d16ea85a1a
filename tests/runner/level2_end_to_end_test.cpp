// Campaign level 1 ("Level2") end to end, headless, through the real program: a fresh install started in the scene
// or from the splash plays campaign level 1; the fire pad held down, a gamepad's stick and a gamepad pulled out
// mid-level. The level's wins, reward, progression and failures are certify's cases (content/certify.json).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "headless_scene_run.hpp"
#include "platform/core/engine.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

class Level2Test : public HeadlessSceneRun {
 protected:
  Level2Test() : HeadlessSceneRun("sniper-level2") {}
  nlohmann::json play(const std::string& script, std::vector<std::string> extra = {}, std::string scene = "Level2",
                      double seconds = 40) {
    return runScene(scene, script, seconds, extra);
  }
};

TEST_F(Level2Test, AFreshInstallStartedStraightInTheSceneIsCampaignLevelOne) {
  const auto d = play("", {"--autoplay"});
  EXPECT_EQ(d["statics"]["UserInterface.levelCompBool"], true) << d.dump(1);
  const auto& log = d["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "lvl 222222"), log.end());  // scored as campaign level 1
  EXPECT_EQ(d["prefs"]["coins"], 500);
  EXPECT_FALSE(d["prefs"].contains("NewLevels"));  // nothing chosen, nothing unlocked
  EXPECT_FALSE(d["prefs"].contains("RedCircle"));
}

TEST_F(Level2Test, AFreshInstallPlaysLevelOneFromTheSplashThroughTheMenu) {
  const auto d = play(
      "4 press \"Menu/Main Menu/Play Button\"\n"
      "4.5 press \"Menu/Level Selection/Pages/Viewport/Content/Level 1\"\n",
      {"--autoplay"}, "0");
  EXPECT_EQ(d["scene"], "Level2") << d.dump(1);
  EXPECT_EQ(d["prefs"]["coins"], 500);
  EXPECT_EQ(d["prefs"]["NewLevels"], 2);
  const auto& log = d["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "player pref value is 1"), log.end());
}

TEST_F(Level2Test, HoldingTheFirePadEmptiesTheMagazineAndFrankCanStillBeKilled) {
  // Once the intro is over and the rifles are live, six seconds on the fire pad empty the first rifle's
  // thirty-round magazine into the street; it reloads by itself (the reload starts while the last shot's clip still
  // plays) and takes Frank afterwards, before he shoots his hostage.
  const auto d = play(
      "0 set-int NewLevels 1\n"
      "0.3 press \"User Interface/Overlay/Objective Panel/Window/OK Button\"\n"
      "10 touch 1 began 1130 150\n"
      "16 touch 1 ended 1130 150\n"
      "17 aim Frank\n"
      "17.5 call Player FPSInputController ShootbtnClick\n"
      "18 call Player FPSInputController ShootbtnClick\n",
      {}, "Level2", 60);  // the action camera's bullet time after the kill runs long in real time
  EXPECT_EQ(d["statics"]["UserInterface.levelCompBool"], true) << d.dump(1);
  EXPECT_EQ(d["statics"]["UserInterface.levelFailBool"], false);
  EXPECT_EQ(d["prefs"]["coins"], 500);
}

TEST_F(Level2Test, TheGamepadsStickAimsOntoFrankAndAutoFireTakesHim) {
  // Once the intro is over: down onto the street, then a slow turn right that crosses Frank's head as he walks
  // away; the rifle in auto-fire mode fires as the crosshair passes.
  const auto d = play(
      "0 set-int NewLevels 1\n"
      "0 gamepad connect\n"
      "0.3 press \"User Interface/Overlay/Objective Panel/Window/OK Button\"\n"
      "10 gamepad righty -0.4\n"
      "10.4 gamepad righty 0\n"
      "11.6 gamepad rightx 0.25\n"
      "17 gamepad rightx 0\n");
  EXPECT_EQ(d["statics"]["UserInterface.levelCompBool"], true) << d.dump(1);
  EXPECT_EQ(d["statics"]["UserInterface.levelFailBool"], false);
  EXPECT_EQ(d["prefs"]["coins"], 500);
}

TEST_F(Level2Test, PullingTheGamepadOutMidLevelPausesIt) {
  const auto d = play(
      "0 set-int NewLevels 1\n"
      "0 gamepad connect\n"
      "0.3 press \"User Interface/Overlay/Objective Panel/Window/OK Button\"\n"
      "2 gamepad disconnect\n",
      {"--seconds", "4"});
  EXPECT_EQ(d["statics"]["UserInterface.pauseBool"], true) << d.dump(1);
  EXPECT_EQ(d["timeScale"], 0);
}

}  // namespace
}  // namespace sniper
