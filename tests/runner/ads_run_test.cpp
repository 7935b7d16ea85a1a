// The ad moments of a headless run, read from its log: the splash's facade, the menu's bottom banners (down again
// with the menu), the loading screen's interstitial, and the failure panel's banners and video-or-interstitial.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "program_run.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

TEST(AdsRunTest, FromTheSplashThroughTheLoadingScreenToAFailedLevelEachPlacementFiresInOrder) {
  ProgramRun run(testFolder("sniper-ads-run"));
  const std::string script =
      "4 press \"Menu/Main Menu/Play Button\"\n"
      "4.5 press \"Menu/Level Selection/Pages/Viewport/Content/Level 1\"\n"
      "24 call Player FPSInputController Auto_fire\n"
      "28 aim \"Civilian Shopper\"\n"
      "28.2 aim \"Civilian Shopper\"\n"
      "28.4 aim \"Civilian Shopper\"\n"
      "28.5 call Player FPSInputController ShootbtnClick\n";
  ASSERT_EQ(run.play("0", 34, script), kExitOk) << run.err.str();
  const auto d = run.dump();
  std::vector<std::string> ads;
  for (const auto& line : d["log"]) {
    const std::string s = line.get<std::string>();
    if (s.rfind("ADS: ", 0) == 0) ads.push_back(s.substr(5));
  }
  EXPECT_EQ(ads, (std::vector<std::string>{// the menu
                                           "ShowBannerBottomRight", "ShowBannerBottomLeft",
                                           // the loading screen, then the menu scene as it goes
                                           "ShowInterstitial", "HideBannerBottomRight", "HideBannerBottomLeft",
                                           "HideBannerBottomRight", "HideBannerBottomLeft",
                                           // the failure panel: its banners, and once it has been seen, the ad
                                           "ShowBannerTopLeft", "ShowBannerTopRight", "ShowBannerBottomLeftLarge",
                                           "GamePlay"}))
      << d["log"].dump(1);
  EXPECT_TRUE(d["statics"]["UserInterface.levelFailBool"].get<bool>());
  fs::remove_all(run.dir());
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper
