// The ad facade over the silent and the local ad services: the units it picks, the slots it prepares, the one
// facade that survives scenes, the video-or-interstitial choice, and the placements of the screens that use it.
#include "game/ads/ads_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/ads/local_ad_provider.hpp"
#include "game/state/loading_new.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/core/engine.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

// Runs the ad facade in a bare world, with time advanced by hand, so that load and wait times pass
// without real waiting. A test makes a facade, steps the world so that it starts, calls its show
// and hide methods, and then reads the provider's counters and slots or the "ADS: " lines of the
// console. The provider factory and the registry's statics outlive a test, so the destructor puts
// both back. Only the last test swaps in the local service, whose ads are real objects that can be
// found in the world.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    BuildSettings::setCurrent(BuildSettings::load(fs::path(SNIPER_CONTENT_DIR) / "settings.json"));
    world.addSystem(std::make_unique<Input>());
    GuiSystem::install(world);
    // The loader reports success and creates nothing, so a test can change to a scene of an
    // invented name, and what it finds afterwards has survived the change.
    world.setSceneLoader([](World&, const std::string&) { return true; });  // every scene is empty
  }
  ~AdsTest() override {
    // Drops the factory a test may have set; left in place, it would also decide the provider of
    // the tests that follow.
    setAdProviderFactory(nullptr);
    // A destructor's body runs before the members are destroyed, so the statics are reset while
    // the world and its objects still exist.
    Registry::get().resetStatics();
  }

  // The object stays inactive while the component is added, so that isTest has its value before
  // activation wakes the facade, which picks its units by it. Step the world before using the
  // result: the slots are made at start.
  AdsManager& facade(bool isTest = false, const std::string& name = "AdsManager") {
    GameObject& o = world.createObject(name);
    o.setActive(false);
    AdsManager& m = o.addComponent<AdsManager>();
    m.isTest = isTest;
    o.setActive(true);
    return m;
  }
  // Runs a frame while the sum is still below the time asked for, so the count rounds up: 0.02 s
  // gives two frames. For a whole number of frames, float rounding can decide whether one more
  // runs, so don't rely on an exact count.
  void step(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.step(1.0f / 60);
  }
  std::vector<std::string> adLog() const {
    std::vector<std::string> out;
    for (const std::string& line : world.consoleLines()) {
      // Searching backwards from position 0 can match only at the start of the line. The prefix is
      // five characters long, so "ADS: GamePlay" is kept as "GamePlay".
      if (line.rfind("ADS: ", 0) == 0) out.push_back(line.substr(5));
    }
    return out;
  }

  World world;
};

TEST_F(AdsTest, UnitsFollowIsTestAndTheBottomCornersShareOneUnit) {
  struct Case {
    bool isTest;
    const char* topLeft;
    const char* topRight;
    const char* bottom;
    const char* interstitial;
  };
  for (const Case& c :
       {Case{false, "house-banner-top-left", "house-banner-top-right", "house-banner-bottom", "house-interstitial"},
        Case{true, AdsManager::kTestBannerUnit, AdsManager::kTestBannerUnit, AdsManager::kTestBannerUnit,
             AdsManager::kTestInterstitialUnit}}) {
    // A world for this case alone, so the second facade does not meet the first one and remove
    // itself as a copy. The steps of facade() are repeated by hand because that helper builds in
    // the fixture's world.
    World w;
    GameObject& o = w.createObject("AdsManager");
    o.setActive(false);
    AdsManager& m = o.addComponent<AdsManager>();
    m.isTest = c.isTest;
    o.setActive(true);
    w.step(1.0f / 60);
    SCOPED_TRACE(c.isTest ? "isTest" : "configured");
    EXPECT_EQ(m.bannerTopL, c.topLeft);
    EXPECT_EQ(m.bannerTopR, c.topRight);
    EXPECT_EQ(m.bannerBottomL, c.bottom);
    EXPECT_EQ(m.bannerBottomR, c.bottom);
    EXPECT_EQ(m.interstitialID, c.interstitial);
    EXPECT_EQ(m.provider()->interstitialUnit(), c.interstitial);
    EXPECT_EQ(m.videoGameId, "house-video") << "the video service keeps its configured id";
    EXPECT_EQ(m.provider()->videoGameId(), "house-video");
  }
}

TEST_F(AdsTest, StartPreparesTheNineSlotsHiddenInTheirOrderAndLoadsTheInterstitial) {
  AdsManager& m = facade();
  step(0.1f);
  AdProvider& p = *m.provider();
  ASSERT_EQ(p.bannerCount(), 9);
  const std::vector<AdProvider::Banner> order{
      m.bannerViewSmart,         m.bannerViewTopLeft,         m.bannerViewTopRight,
      m.bannerViewBottomLeft,    m.bannerViewBottomRight,     m.bannerViewTopLeftLarge,
      m.bannerViewTopRightLarge, m.bannerViewBottomLeftLarge, m.bannerViewBottomRightLarge};
  for (size_t i = 0; i < order.size(); ++i) {
    // Handles count from 1, so the smart banner must be 1 and the large bottom right one 9; this
    // pins the order in which the slots are made.
    EXPECT_EQ(order[i], static_cast<int>(i + 1));
    EXPECT_FALSE(p.banner(order[i])->shown);
  }
  EXPECT_EQ(p.banner(m.bannerViewSmart)->size, BannerSize::Smart);
  EXPECT_EQ(p.banner(m.bannerViewTopLeftLarge)->width, 280);
  EXPECT_EQ(p.banner(m.bannerViewBottomRightLarge)->position, BannerPosition::BottomRight);
  EXPECT_EQ(p.interstitialRequests(), 2) << "loaded when created, and requested again at the end of start";
  EXPECT_FALSE(p.interstitialLoaded());
  // Both requests were made within the first 0.1 s, so one more full load time is enough even if
  // the second request began the wait again.
  step(AdProvider::kInterstitialLoadSeconds);
  EXPECT_TRUE(p.interstitialLoaded());
  // Nothing has shown this slot, so its ad loads while it is still hidden.
  EXPECT_TRUE(p.banner(m.bannerViewTopLeft)->loaded);
}

TEST_F(AdsTest, AFacadeInALaterSceneRemovesItselfAndTheFirstStaysInUse) {
  AdsManager& first = facade();
  step(0.1f);
  world.loadSceneNow("Later");  // the first facade's object survives the change
  ASSERT_EQ(AdsManager::Instance(world), &first);
  GameObject& copy = facade(false, "AdsManager Copy").gameObject();
  step(0.1f);
  EXPECT_EQ(AdsManager::Instance(world), &first);
  // The copy woke last but must not take over the global access point. The cast gives both sides
  // the same pointer type.
  EXPECT_EQ(&AdFacade::current(), static_cast<AdFacade*>(&first));
  // Looked up by name, because the reference to the copy must not be used once its object has
  // removed itself.
  EXPECT_EQ(world.find("AdsManager Copy"), nullptr);
  (void)copy;
  // Read from the first facade's provider, so the copy reached that same provider before it went.
  EXPECT_EQ(first.provider()->initialiseCount(), 2) << "the copy started the banner service once more";
  EXPECT_EQ(first.provider()->bannerCount(), 9) << "the copy made no slots of its own";
}

TEST_F(AdsTest, GamePlayShowsAReadyVideoAloneAndOtherwiseFallsBackToTheInterstitial) {
  AdsManager& m = facade();
  step(0.1f);
  AdProvider& p = *m.provider();

  // Nothing ready yet: the interstitial path runs, shows nothing, and asks twice for a new one.
  const int before = p.interstitialRequests();
  m.GamePlay();
  EXPECT_EQ(p.interstitialsShown(), 0);
  EXPECT_EQ(p.videosShown(), 0);
  EXPECT_EQ(p.interstitialRequests(), before + 2);

  // Both ads have to be ready here, or the next GamePlay() could not show which of them it
  // prefers.
  step(AdProvider::kVideoReadySeconds);
  ASSERT_TRUE(p.videoReady());
  ASSERT_TRUE(p.interstitialLoaded());
  const int ready = p.interstitialRequests();
  m.GamePlay();
  EXPECT_EQ(p.videosShown(), 1);
  EXPECT_EQ(p.interstitialsShown(), 0);
  EXPECT_EQ(p.interstitialRequests(), ready) << "the interstitial is neither shown nor asked for again";
  EXPECT_FALSE(p.videoReady());

  m.GamePlay();  // the video service needs a while again: the loaded interstitial goes up
  EXPECT_EQ(p.interstitialsShown(), 1);
  // Showing uses up the loaded ad, and no frame has been stepped in which another could arrive.
  EXPECT_FALSE(p.interstitialLoaded());

  m.Exit();  // no video ready: nothing
  EXPECT_EQ(p.videosShown(), 1);
  // The log holds calls, not ads that appeared: the first "ShowInterstitial" is there although
  // nothing was loaded. The second GamePlay() has none after it because the video was shown.
  EXPECT_EQ(adLog(), (std::vector<std::string>{"GamePlay", "ShowInterstitial", "GamePlay", "GamePlay",
                                               "ShowInterstitial", "Exit"}));
}

TEST_F(AdsTest, ThePlacementsShowTheirSlotsAtTheirMomentsAndHideThemWhenTheirScreenGoes) {
  AdsManager& m = facade();
  step(0.1f);
  AdProvider& p = *m.provider();
  auto shown = [&](AdProvider::Banner b) { return p.banner(b)->shown; };

  GameObject& menu = world.createObject("Menu");
  // The two children are switched off themselves as well, so activating the menu starts its own
  // placement alone and they wait for their turn.
  menu.setActive(false);
  menu.addComponent<menu_scene_ads>();
  GameObject& loading = world.createObject("Loading", &menu);
  loading.setActive(false);
  loading.addComponent<LoadingNew>();
  GameObject& medium = world.createObject("Medium", &menu);
  medium.setActive(false);
  medium.addComponent<MediumAddsScrip>();

  menu.setActive(true);
  step(0.05f);
  EXPECT_TRUE(shown(m.bannerViewBottomRight));
  EXPECT_TRUE(shown(m.bannerViewBottomLeft));

  // No frame is stepped around these checks, so the slot has to go up and down within the
  // setActive() calls themselves.
  medium.setActive(true);
  EXPECT_TRUE(shown(m.bannerViewTopLeftLarge));
  medium.setActive(false);
  EXPECT_FALSE(shown(m.bannerViewTopLeftLarge));

  world.prefs().setInt(saved::kNewLevels, 1);  // a level to load, so a full-screen ad comes first
  loading.setActive(true);
  step(0.05f);
  loading.setActive(false);
  // The menu is still active, so the banners it put up come down through the loading screen.
  EXPECT_FALSE(shown(m.bannerViewBottomRight));
  EXPECT_FALSE(shown(m.bannerViewBottomLeft));
  EXPECT_EQ(adLog(), (std::vector<std::string>{"ShowBannerBottomRight", "ShowBannerBottomLeft",
                                               "ShowBannerTopLeftLarge", "HideBannerTopLeftLarge", "ShowInterstitial",
                                               "HideBannerBottomRight", "HideBannerBottomLeft"}));
}

TEST_F(AdsTest, TheLocalServiceDrawsBannersOnceLoadedAndAFullScreenAdClosesOnlyAfterItsWait) {
  // Must be set before the facade gets its provider: the static_cast below does no check and
  // relies on a LocalAdProvider being there. The plus sign turns the lambda into a plain function
  // pointer.
  setAdProviderFactory(+[]() -> std::unique_ptr<AdProvider> { return std::make_unique<LocalAdProvider>(); });
  AdsManager& m = facade();
  step(0.05f);
  auto& local = static_cast<LocalAdProvider&>(*m.provider());

  m.ShowBannerTopLeft();  // asked for before its ad arrived: it appears when the load completes
  EXPECT_EQ(world.find("House Ads/Banner"), nullptr);
  step(AdProvider::kBannerLoadSeconds);
  ASSERT_NE(world.find("House Ads/Banner"), nullptr);
  m.HideBannerTopLeft();
  EXPECT_EQ(world.find("House Ads/Banner"), nullptr) << "hidden banners are inactive";

  step(AdProvider::kInterstitialLoadSeconds);
  m.ShowInterstitial();
  ASSERT_NE(local.fullScreen(), nullptr);
  EXPECT_FALSE(local.closeFullScreen()) << "not before the wait";
  // The close button is missing for as long as closeFullScreen() refuses, so the player is not
  // offered a button that does nothing.
  EXPECT_EQ(world.find("House Ads Full Screen/Interstitial/Close"), nullptr);
  step(LocalAdProvider::kCloseAfterSeconds);
  EXPECT_NE(world.find("House Ads Full Screen/Interstitial/Close"), nullptr);
  EXPECT_TRUE(local.closeFullScreen());
  step(0.05f);
  EXPECT_EQ(world.find("House Ads Full Screen/Interstitial"), nullptr);

  // The back key closes a full-screen ad once it may be closed, and the screen under it never sees that press.
  step(AdProvider::kVideoReadySeconds);
  m.ShowVideoAd();
  ASSERT_NE(local.fullScreen(), nullptr);
  step(LocalAdProvider::kCloseAfterSeconds);
  Input& in = *Input::current();
  // Only the press is injected, with no release, and a single frame has to be enough to close the
  // ad.
  ASSERT_TRUE(in.injectKey("escape", true));
  world.step(1.0f / 60);
  EXPECT_EQ(local.fullScreen(), nullptr);
}

}  // namespace
}  // namespace sniper
