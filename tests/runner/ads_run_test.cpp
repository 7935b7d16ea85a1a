// The ad moments of a headless run, read from its log: the splash's facade, the menu's bottom banners, the
// loading screen's interstitial, and the failure panel's video-or-interstitial and banners.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/engine.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

TEST(AdsRunTest, FromTheSplashThroughTheLoadingScreenToAFailedLevelEachPlacementFiresInOrder) {
  const fs::path dir = fs::temp_directory_path() / ("sniper-ads-run-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << "4 press \"Menu/Main Menu/Play Button\"\n"
                                       "4.5 press \"Menu/Level Selection/Pages/Viewport/Content/Level 1\"\n"
                                       "24 call Player FPSInputController Auto_fire\n"
                                       "28 aim \"Civilian Shopper\"\n"
                                       "28.2 aim \"Civilian Shopper\"\n"
                                       "28.4 aim \"Civilian Shopper\"\n"
                                       "28.5 call Player FPSInputController ShootbtnClick\n";
  std::vector<std::string> args{"--headless",
                                "--scene",
                                "0",
                                "--seconds",
                                "34",
                                "--prefs",
                                (dir / "p.sqlite").string(),
                                "--script",
                                (dir / "script.txt").string(),
                                "--dump",
                                (dir / "dump.json").string()};
  std::ostringstream out, err;
  ASSERT_EQ(runSniper(args, out, err), kExitOk) << err.str();
  std::ifstream in(dir / "dump.json");
  const auto d = nlohmann::json::parse(in);
  std::vector<std::string> ads;
  for (const auto& line : d["log"]) {
    const std::string s = line.get<std::string>();
    if (s.rfind("ADS: ", 0) == 0) ads.push_back(s.substr(5));
  }
  EXPECT_EQ(ads, (std::vector<std::string>{// the menu
                                           "ShowBannerBottomRight", "ShowBannerBottomLeft",
                                           // the loading screen
                                           "ShowInterstitial", "HideBannerBottomRight", "HideBannerBottomLeft",
                                           // the failure panel
                                           "GamePlay", "ShowBannerTopLeft", "ShowBannerTopRight",
                                           "ShowBannerBottomLeftLarge"}))
      << d["log"].dump(1);
  EXPECT_TRUE(d["statics"]["UserInterface.levelFailBool"].get<bool>());
  fs::remove_all(dir);
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper
