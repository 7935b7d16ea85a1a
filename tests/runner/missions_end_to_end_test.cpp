// Missions 1 to 3 ("Level1", campaign level 2; "Level2", campaign level 1; "Level3", campaign level 5) end to end,
// headless, through the real program: the drone's desktop test shot (key A) brings its failure about early. Their
// wins in both fire modes, their failures on the scene's own schedule and a shot civilian are certify's cases
// (content/certify.json).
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
  static const nlohmann::json& statics(const nlohmann::json& d) { return d["statics"]; }

  static constexpr const char* kTap = "8 press \"Start Manager/Fade Canvas/Tap Button\"\n";
};

TEST_F(MissionSceneRunTest, MissionOneFailsUnderTheDronesTestShots) {
  const auto d = play("Level1", kTap + droneShots(14, 130), 30);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], true);
  EXPECT_FALSE(logged(d, "enemyescape"));
}

TEST_F(MissionSceneRunTest, MissionThreeFailsUnderTheDronesTestShots) {
  const auto d = play("Level3", droneShots(3, 130), 22);
  EXPECT_EQ(statics(d)["UserInterface.levelFailBool"], true) << d.dump(1);
  EXPECT_EQ(statics(d)["dronebulletmanage.dronebulletkilled"], true);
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
