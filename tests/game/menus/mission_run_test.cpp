// The mission set played end to end through the real program, headless, from the mission menu's buttons: cash
// buys the second rifle in the shop, its continue button opens the map, a marker opens the mission's briefing and
// its play button loads the mission with the rifle bought; the bot wins the mission, and the complete panel's next
// button comes back to the map, which opens the next mission's briefing by itself. The stored campaign progress
// is never touched. What the dump cannot show is probed with script lines on objects that must (or must not) be
// active: either probe failing fails the run, naming its line.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/registry.hpp"
#include "program_run.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

constexpr const char* kRig = "\"Player Spawn/Player/Main Camera/";

class MissionRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.emplace(testFolder("sniper-missions"));
    program->watched = {"SCENE", "SCRIPT", "ANIM", "GUI", "MOTION"};
    Registry::get().resetStatics();
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(program->dir());
    Registry::get().resetStatics();
  }

  void at(double t, const std::string& command) {
    std::ostringstream line;
    line << t << ' ' << command << '\n';
    script += line.str();
    ++lines;
  }
  // The object must be active at time t: a harmless call on one of its components (a missing one fails the run).
  void present(double t, const std::string& object, const std::string& call) { at(t, "call " + object + " " + call); }
  // The object must not be active at time t.
  void absent(double t, const std::string& object) { at(t, "absent " + object); }
  // From the title with 3000 cash (and mission 2 open when asked): the second rifle bought and taken to the map.
  void buyTheSecondRifle(bool missionTwoOpen) {
    at(0.05, "set-int totalcash 3000");
    if (missionTwoOpen) at(0.05, "set-int Level2Lock 1");
    at(0.1, "load MissionMenu");  // the menu reads the cash and the locks as it opens
    at(0.3, "press \"UI/Menu Buttons/Play\"");
    at(0.5, "press \"UI/Shop/Rifle 2\"");
    at(0.7, "press \"UI/Shop/Buy 2\"");
    at(0.9, "press \"UI/Shop/Continue 2\"");
  }

  // Forgets the last run: its script, its diagnostics and its saved settings.
  void reset() {
    script.clear();
    lines = 0;
    program->diags.clear();
    program->forgetSavedSettings();
    Registry::get().resetStatics();
  }

  int run(double seconds) { return program->play("MissionMenu", seconds, script); }
  nlohmann::json dump() const { return program->dump(); }

  std::optional<ProgramRun> program;
  std::string script;
  int lines = 0;
};

TEST_F(MissionRunTest, TheRifleBoughtInTheShopIsTheOneMissionOneStartsWith) {
  buyTheSecondRifle(false);
  at(1.2, "press \"UI/Map/Mission 1/Button\"");
  at(8.5, "press \"UI/Map/Play\"");  // the briefing has typed itself out
  ASSERT_EQ(run(9.0), kExitOk) << program->err.str();
  EXPECT_EQ(program->diags, std::set<std::string>{});
  const auto d = dump();
  EXPECT_EQ(d["scene"], "Level1");
  EXPECT_EQ(d["prefs"]["totalcash"], 0);
  EXPECT_EQ(d["prefs"]["unlockgun1"], 1);
  EXPECT_EQ(d["statics"]["GunHanddle.gunnumber"], 1);
  EXPECT_EQ(d["statics"]["UserInterface.missionRun"], true);
}

TEST_F(MissionRunTest, AMissionWonByTheBotComesBackToTheNextMissionsBriefingWithTheCampaignUntouched) {
  buyTheSecondRifle(true);
  at(1.2, "press \"UI/Map/Mission 2/Button\"");
  at(8.5, "press \"UI/Map/Play\"");
  // Mission 2 plays the street of campaign level 1, with the rifle bought live and the first one put away once the
  // street's intro is over (8 s of game time, slowed at first by the briefing).
  present(24, std::string(kRig) + "AssaultRifle01\"", "Gun Vol");
  absent(24, std::string(kRig) + "AssaultRifle08\"");
  at(24.1, "autoplay on");
  at(44, "press \"User Interface/Overlay/Level Complete/Window/Next Button\"");
  ASSERT_EQ(run(50), kExitOk) << program->err.str();
  EXPECT_EQ(program->diags, std::set<std::string>{});
  const auto d = dump();
  EXPECT_EQ(d["scene"], "MissionMenu");
  // Paid and unlocked as campaign level 1 (mission 3 opens), and no campaign step taken.
  EXPECT_EQ(d["prefs"]["totalcash"], 1000);
  EXPECT_EQ(d["prefs"]["coins"], 500);
  EXPECT_EQ(d["prefs"]["Level3Lock"], 1);
  EXPECT_FALSE(d["prefs"].contains("NewLevels"));
  EXPECT_FALSE(d["prefs"].contains("RedCircle"));
  EXPECT_EQ(d["statics"]["menu.levelSelection"], true);
  EXPECT_EQ(d["statics"]["menu.qwe"], 3);
  EXPECT_EQ(d["statics"]["menu.missionDetailDialog"], true);
}

TEST_F(MissionRunTest, EachRifleChosenInTheShopIsTheLiveOneInTheMission) {
  // The rig's rifles by their number; every one is owned here, and mission 2 plays the street with the rig.
  const std::array<const char*, 6> rifles = {"AssaultRifle08", "AssaultRifle01", "AssaultRifle06",
                                             "AssaultRifle09", "AssaultRifle10", "AssaultRifle04"};
  for (int chosen = 1; chosen <= 6; ++chosen) {
    SCOPED_TRACE("rifle " + std::to_string(chosen));
    reset();
    for (int key = 1; key <= 5; ++key) at(0.05, "set-int unlockgun" + std::to_string(key) + " 1");
    at(0.05, "set-int Level2Lock 1");
    at(0.1, "load MissionMenu");
    at(0.3, "press \"UI/Menu Buttons/Play\"");
    at(0.5, "press \"UI/Shop/Rifle " + std::to_string(chosen) + "\"");
    at(0.7, "press \"UI/Shop/Continue " + std::to_string(chosen) + "\"");
    at(1.0, "press \"UI/Map/Mission 2/Button\"");
    at(8.5, "press \"UI/Map/Play\"");
    for (int r = 1; r <= 6; ++r) {
      const std::string rifle = std::string(kRig) + rifles[static_cast<size_t>(r - 1)] + "\"";
      if (r == chosen) {
        present(24, rifle, "Gun Vol");  // after the street's intro
      } else {
        absent(24, rifle);
      }
    }
    ASSERT_EQ(run(24.2), kExitOk) << program->err.str();
    EXPECT_EQ(program->diags, std::set<std::string>{});
    EXPECT_EQ(dump()["scene"], "Level2");
  }
}

}  // namespace
}  // namespace sniper
