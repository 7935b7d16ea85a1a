// Missions 1 to 3 ("Level1", campaign level 2; "Level2", campaign level 1; "Level3", campaign level 5) end to end,
// headless, through the real program: the autoplay bot wins each, and their failures can be brought about: the
// target's escape, the hostage's execution, the drone's fire (its desktop test shot, key A, speeds it up) and a shot
// civilian. Campaign level 1's own wins and civilian failure are in level2_end_to_end_test.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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

class MissionSceneRunTest : public HeadlessSceneRun {
 protected:
  MissionSceneRunTest() : HeadlessSceneRun("sniper-missions") {}
  nlohmann::json play(const std::string& scene, const std::string& script, float seconds,
                      std::vector<std::string> extra = {}) {
    return runScene(scene, script, seconds, extra);
  }
  static bool logged(const nlohmann::json& d, const std::string& line) {
    const auto& log = d["log"];
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  // Desktop test shots of every drone, `every` seconds apart from `from` on.
  static std::string droneShots(float from, int count, float every = 0.1f) {
    std::string s;
    char line[64];
    for (int i = 0; i < count; ++i) {
      std::snprintf(line, sizeof line, "%.3f key a down\n%.3f key a up\n", from + every * i,
                    from + every * i + every / 2);
      s += line;
    }
    return s;
  }
  // Three shots at a civilian, the aim taken again before each (they walk).
  static std::string shootAt(const std::string& who, float from) {
    std::string s;
    char line[160];
    for (int i = 0; i < 3; ++i) {
      std::snprintf(line, sizeof line, "%.1f aim \"%s\"\n%.1f key space down\n%.2f key space up\n", from + i,
                    who.c_str(), from + i + 0.4, from + i + 0.45);
      s += line;
    }
    return s;
  }
  static const nlohmann::json& statics(const nlohmann::json& d) { return d["statics"]; }

  static constexpr const char* kTap = "8 press \"Start Manager/Fade Canvas/Tap Button\"\n";
};

TEST_F(MissionSceneRunTest, TheBotWinsMissionOneOnTheFirstPlayAndAgainOnTheNext) {
  for (const char* script : {"", "0 set-float on 0.5\n0 set-int NewLevels 2\n"}) {
    SCOPED_TRACE(script);
    const auto d = play("Level1", script, 60, {"--autoplay"});
    EXPECT_EQ(statics(d)["UserInterface.levelCompBool"], true) << d.dump(1);
    EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], false);
    EXPECT_EQ(d["prefs"]["Level2Lock"], 1);  // mission 2 opens
    EXPECT_EQ(d["prefs"]["coins"], 500);
    EXPECT_FLOAT_EQ(d["prefs"]["on"].get<float>(), 0.5f);
    fs::remove(dir / "prefs.sqlite");
    Registry::get().resetStatics();
  }
}

TEST_F(MissionSceneRunTest, MissionOneFailsWhenTheAgentReachesTheGate) {
  const auto d = play("Level1", kTap, 70);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_TRUE(logged(d, "enemyescape"));
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], false);
}

TEST_F(MissionSceneRunTest, MissionOneFailsUnderDroneFireAndForAShotCivilian) {
  auto d = play("Level1", kTap + droneShots(14, 130), 30);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], true);
  EXPECT_FALSE(logged(d, "enemyescape"));

  fs::remove(dir / "prefs.sqlite");
  Registry::get().resetStatics();  // a new program run
  d = play("Level1", kTap + shootAt("Civilian Walker", 15), 22);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["UserInterface.levelCompBool"], false);
  EXPECT_FALSE(d["prefs"].contains("coins"));
}

TEST_F(MissionSceneRunTest, TheBotWinsMissionThreeAsCampaignLevelFive) {
  const auto d = play("Level3", "0 set-int NewLevels 5\n", 50, {"--autoplay"});
  EXPECT_EQ(statics(d)["UserInterface.levelCompBool"], true) << d.dump(1);
  EXPECT_EQ(d["prefs"]["Level4Lock"], 1);  // mission 4 opens
  EXPECT_EQ(d["prefs"]["NewLevels"], 6);
}

TEST_F(MissionSceneRunTest, MissionThreeFailsWhenTheGreenCarGetsAway) {
  const auto d = play("Level3", "", 52);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_GT(statics(d)["UserInterface.healthOfPlayer"].get<int>(), 0);  // not the drone
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], false);
}

TEST_F(MissionSceneRunTest, MissionThreeFailsUnderDroneFireAndForAShotCivilian) {
  auto d = play("Level3", droneShots(3, 130), 22);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], true);

  fs::remove(dir / "prefs.sqlite");
  Registry::get().resetStatics();  // a new program run
  d = play("Level3", shootAt("Civilian Reader", 8), 16);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], false);
}

// Mission 2 holds the rig off for its 8 s intro; Frank shoots his hostage 21 s in unless he is dead by then.
TEST_F(MissionSceneRunTest, MissionTwoFailsWhenFrankShootsHisHostage) {
  const auto d = play("Level2", "0 set-int NewLevels 1\n", 30);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["UserInterface.CautionBool"], true);  // the shot raised the alarm
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], false);
  EXPECT_TRUE(logged(d, "ghjfthj"));          // the red car hit the hydrant during the intro
  EXPECT_TRUE(logged(d, "Car should stop"));  // and the blue one pulled in
}

TEST_F(MissionSceneRunTest, MissionTwoFailsUnderDroneFire) {
  const auto d = play("Level2",
                      "0 set-int NewLevels 1\n"
                      "0.3 press \"User Interface/Overlay/Objective Panel/Window/OK Button\"\n" +
                          droneShots(9.5f, 330, 0.034f),
                      24);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], true);
}

}  // namespace
}  // namespace sniper
