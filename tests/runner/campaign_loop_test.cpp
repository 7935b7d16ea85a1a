// The campaign loop on the shipped Menu scene and level panels: a fresh install's level select, the locks that
// answer with the error sound, the newest level's marker after a completion, the campaign-complete panel after the
// last level and every level button loading its scene through the loading panel once the campaign is finished; the
// program headless from the splash through level 1 and back to the level select; and the same way driven by a gamepad
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/hud/user_interface.hpp"
#include "game/menus/menu_manager.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/button.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/gui/scroll_rect.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"
#include "program_run.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

class MenuSceneTest : public ::testing::Test {
 protected:
  MenuSceneTest() {
    world.addSystem(std::make_unique<Input>());
    GuiSystem::install(world);
    audio = &world.addSystem(std::make_unique<AudioSystem>(AudioDevice::openNull())).device();
    world.setSceneLoader([this](World& w, const std::string& name) {
      lib.loadScene(w, name);
      return true;
    });
  }
  ~MenuSceneTest() override { Registry::get().resetStatics(); }

  void openMenu() {
    ASSERT_TRUE(world.loadSceneNow("Menu"));
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  GameObject& object(const std::string& path) {
    for (GameObject* o : world.sceneObjects()) {
      if (o->path() == path) return *o;
    }
    ADD_FAILURE() << "no object " << path;
    return *world.sceneObjects().front();
  }
  static std::string level(int n) { return "Menu/Level Selection/Pages/Viewport/Content/Level " + std::to_string(n); }
  Button& button(const std::string& path) { return *object(path).getComponent<Button>(); }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  int played(const std::string& clip) const {
    const auto& log = audio->playLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
  }

  ContentLibrary lib{SNIPER_CONTENT_DIR};
  World world;
  AudioDevice* audio = nullptr;
};

TEST_F(MenuSceneTest, AFreshInstallHasOnlyLevelOnePlayableAndLocksAnswerWithTheErrorSound) {
  openMenu();
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 1);
  ASSERT_TRUE(button("Menu/Main Menu/Play Button").press());
  step();
  EXPECT_TRUE(shown("Menu/Level Selection"));
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(button(level(n)).interactable, n == 1) << n;
    EXPECT_EQ(shown(level(n) + "/Lock"), n != 1) << n;
    EXPECT_EQ(shown(level(n) + "/Newest"), n == 1) << n;
  }
  EXPECT_FALSE(button(level(2)).press());           // a locked button takes no press...
  EXPECT_TRUE(button(level(2) + "/Lock").press());  // ...its lock answers it
  step();
  EXPECT_EQ(played("error"), 1);
  EXPECT_FALSE(shown("Menu/Loading"));
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 1);
  EXPECT_FALSE(shown("Menu/Main Menu/Campaign Done"));
}

TEST_F(MenuSceneTest, NextAfterACompletionOpensTheLevelSelectOnTheNewLevelsPageWithItsMarker) {
  struct Case {
    int redCircle;
    float page;
  } cases[] = {{1, 0}, {10, 1}, {19, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redCircle);
    world.prefs().setInt(saved::kRedCircle, c.redCircle);
    world.prefs().setInt(saved::kNewLevels, c.redCircle + 1);
    UserInterface::check = true;  // as the complete panel's next button leaves it
    openMenu();
    EXPECT_TRUE(shown("Menu/Level Selection"));
    EXPECT_FALSE(shown("Menu/Main Menu"));
    for (int n = 1; n <= 20; ++n) {
      EXPECT_EQ(button(level(n)).interactable, n <= c.redCircle + 1) << n;
      EXPECT_EQ(shown(level(n) + "/Newest"), n == c.redCircle + 1) << n;
    }
    EXPECT_FLOAT_EQ(object("Menu/Level Selection/Pages").getComponent<ScrollRect>()->horizontalNormalizedPosition(),
                    c.page);
  }
}

TEST_F(MenuSceneTest, AFinishedCampaignSaysSoAndEveryLevelStillStartsThroughTheLoadingPanel) {
  world.prefs().setInt(saved::kRedCircle, 20);
  world.prefs().setInt(saved::kNewLevels, 21);
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    openMenu();
    EXPECT_TRUE(shown("Menu/Main Menu/Campaign Done"));
    ASSERT_TRUE(button("Menu/Main Menu/Play Button").press());
    step();
    // Straight after level 20, PLAY says the campaign is complete; its button leads on to the level select.
    EXPECT_EQ(shown("Menu/Campaign Complete"), n == 1);
    if (n == 1) {
      EXPECT_EQ(object("Menu/Campaign Complete/Window/Coins/Value").getComponent<Text>()->text, "0 COINS EARNED");
      ASSERT_TRUE(button("Menu/Campaign Complete/Window/Levels Button").press());
      step();
      EXPECT_FALSE(shown("Menu/Campaign Complete"));
    }
    EXPECT_TRUE(shown("Menu/Level Selection"));
    for (int m = 1; m <= 20; ++m) EXPECT_FALSE(shown(level(m) + "/Newest")) << m;
    ASSERT_TRUE(button(level(n)).press());
    EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), n);
    EXPECT_TRUE(shown("Menu/Loading"));
    for (int i = 0; i < 300 && world.activeSceneName() == "Menu"; ++i) step();
    EXPECT_EQ(world.activeSceneIndex(), campaignBuildIndex(n));
  }
}

// The complete panel's next button after level 20, and a loading screen asked for the level past the last: both
// end on the campaign-complete panel, loading nothing and writing nothing.
TEST_F(MenuSceneTest, AfterTheLastLevelNextAndTheLoadingScreenOpenTheCampaignCompletePanel) {
  world.prefs().setInt(saved::kRedCircle, 20);
  world.prefs().setInt(saved::kNewLevels, 21);
  world.prefs().setInt(saved::kCoins, 10000);
  UserInterface::check = true;  // as the complete panel's next button leaves it
  openMenu();
  EXPECT_TRUE(shown("Menu/Campaign Complete"));
  EXPECT_FALSE(shown("Menu/Level Selection"));
  EXPECT_FALSE(shown("Menu/Main Menu"));
  EXPECT_EQ(object("Menu/Campaign Complete/Window/Coins/Value").getComponent<Text>()->text, "10000 COINS EARNED");
  ASSERT_TRUE(button("Menu/Campaign Complete/Window/Menu Button").press());
  step();
  EXPECT_TRUE(shown("Menu/Main Menu"));

  Registry::get().call(*object("Menu Manager").getComponent<Menu_Manager>(), "startlevel");
  step(120);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_FALSE(shown("Menu/Loading"));
  EXPECT_TRUE(shown("Menu/Campaign Complete"));
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 21);
  EXPECT_EQ(world.prefs().getInt(saved::kRedCircle), 20);
  EXPECT_EQ(world.consoleLines().back(), "nothing to load for campaign level 21");
}

TEST_F(MenuSceneTest, TheMusicToggleOfTheSettingsIsKeptAcrossVisits) {
  openMenu();
  ASSERT_TRUE(button("Menu/Main Menu/Settings Button").press());
  ASSERT_TRUE(button("Menu/Settings/Music On").press());
  EXPECT_FALSE(shown("Menu/Settings/Music On"));
  EXPECT_TRUE(shown("Menu/Settings/Music Off"));
  openMenu();
  ASSERT_TRUE(button("Menu/Main Menu/Settings Button").press());
  EXPECT_FALSE(shown("Menu/Settings/Music On"));
  EXPECT_TRUE(shown("Menu/Settings/Music Off"));
  EXPECT_FALSE(object("BG").getComponent<AudioSource>()->isPlaying());
}

class CampaignRunTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testFolder("sniper-campaign"); }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  fs::path dir;
};

TEST_F(CampaignRunTest, FromAFreshInstallThroughLevelOneAndNextToLevelTwo) {
  ProgramRun run(dir);
  ASSERT_EQ(run.play("0", 45,
                     "4 press \"Menu/Main Menu/Play Button\"\n"
                     "4.5 press \"Menu/Level Selection/Pages/Viewport/Content/Level 1\"\n"
                     "40 press \"User Interface/Overlay/Level Complete/Window/Next Button\"\n"
                     "41.5 press \"Menu/Level Selection/Pages/Viewport/Content/Level 2\"\n",
                     {"--autoplay"}),
            kExitOk)
      << run.err.str();
  const auto d = run.dump();
  EXPECT_EQ(d["scene"], "Level1") << d.dump(1);  // build index 2, campaign level 2
  EXPECT_EQ(d["prefs"]["NewLevels"], 2);
  EXPECT_EQ(d["prefs"]["RedCircle"], 1);
  EXPECT_EQ(d["prefs"]["coins"], 500);
  const auto& log = d["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "player pref value is 2"), log.end());
}

// The campaign pilot taps PLAY and level 1 as a player would; with the bot at the rifle switched off there, Frank
// shoots his hostage and the pilot stops on the failed panel: no retry, nothing paid, the run over a second later.
TEST_F(CampaignRunTest, ThePilotOfTheCampaignStopsWhereALevelIsLost) {
  ProgramRun run(dir);
  ASSERT_EQ(run.play("Menu", 120, "3 autoplay off\n", {"--play-campaign"}), kExitOk) << run.err.str();
  const auto d = run.dump();
  EXPECT_EQ(d["scene"], "Level2") << d.dump(1);
  EXPECT_LT(d["time"].get<double>(), 40);
  EXPECT_EQ(d["campaign"]["stopped"], "campaign level 1 was lost");
  EXPECT_EQ(d["campaign"]["completed"], nlohmann::json::array());
  EXPECT_NE(std::find(d["screens"].begin(), d["screens"].end(), "failure"), d["screens"].end());
  EXPECT_EQ(d["prefs"]["NewLevels"], 1);
  EXPECT_FALSE(d["prefs"].contains("coins"));
  const auto& seen = d["screensSeen"];
  for (const char* screen : {"main menu", "level select", "loading", "briefing"}) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), screen), seen.end()) << screen;
  }
}

// Every screen on the way from the splash into level 1 and through its pause and options panels, with a gamepad
// only: the d-pad moves the focus ring over the buttons on top, A presses, B steps back. While the level is played
// the d-pad is the rifle's again (up switches the fire mode).
TEST_F(CampaignRunTest, TheGamepadAloneGoesFromTheSplashIntoLevelOneAndThroughItsPanels) {
  std::ostringstream script;
  auto tap = [&](double at, const std::string& button) {
    script << at << " key \"gamepad " << button << "\" down\n" << at + 0.1 << " key \"gamepad " << button << "\" up\n";
  };
  script << "0 gamepad connect\n";
  tap(6, "dpad down");  // the ring shows, on PLAY
  tap(6.5, "a");        // the level select; the ring moves to level 1
  tap(7.5, "a");        // level 1 loads into its briefing
  tap(12, "dpad down");
  tap(12.5, "a");  // ACCEPT
  script << "13 absent \"User Interface/Overlay/Objective Panel\"\n";
  tap(24, "start");      // pause, once the intro is over and the rig is on
  tap(24.3, "dpad up");  // the ring shows on RESUME; on a panel the d-pad leaves the fire mode alone
  for (double at : {24.5, 25.0, 25.2, 25.4}) tap(at, "dpad down");  // to OPTIONS
  tap(26, "a");
  tap(26.5, "dpad right");  // from LOOK SPEED's "-" to its "+"
  tap(27, "a");
  tap(27.5, "b");  // closes the options; the ring goes back to RESUME
  script << "27.8 absent \"User Interface/Overlay/Options/Panel\"\n";
  tap(28, "a");
  script << "28.5 absent \"User Interface/Overlay/Pause Panel\"\n";
  tap(29, "dpad up");  // playing: the fire mode, once
  ProgramRun run(dir);
  ASSERT_EQ(run.play("0", 31, script.str()), kExitOk) << run.err.str();
  const auto d = run.dump();
  EXPECT_EQ(d["scene"], "Level2");
  EXPECT_EQ(d["statics"]["UserInterface.pauseBool"], false);
  EXPECT_EQ(d["statics"]["UserInterface.levelFailBool"], false);
  EXPECT_FLOAT_EQ(d["prefs"]["LookSensitivity"].get<float>(), 1.2f);
  EXPECT_EQ(d["prefs"]["AutoFire"], saved::kManualFireMode);
}

}  // namespace
}  // namespace sniper
