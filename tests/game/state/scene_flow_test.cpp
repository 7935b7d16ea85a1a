// The splash, the loaders and the scene utilities.
#include <gtest/gtest.h>

#include "game/state/activate_me.hpp"
#include "game/state/eng.hpp"
#include "game/state/game_contllor.hpp"
#include "game/state/load_scene.hpp"
#include "game/state/loading_new.hpp"
#include "game/state/loading_splash.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "game/state/spl.hpp"
#include "game/state/splash_manager.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/slider.hpp"
#include "platform/render/scene/projector.hpp"

namespace sniper {
namespace {

// The scene loader is replaced by one that notes the requested name and reports success without
// building anything. Objects of the old scene can still be destroyed by a load, so tests that need
// them afterwards hold a Ref.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    world.setSceneLoader([this](World&, const std::string& name) {
      loaded.push_back(name);
      return true;
    });
  }
  // Static script state outlives the world, so it is reset to keep one test from affecting the
  // next.
  ~SceneFlowTest() override { Registry::get().resetStatics(); }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.05 seconds gives 3 steps and float error
    // cannot drop one.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) world.step(1.0f / 60);
  }
  World world;
  std::vector<std::string> loaded;
};

TEST_F(SceneFlowTest, SplashBarFillsThenLoadsTheMenu) {
  auto& bar = world.createObject("Bar");
  auto& image = bar.addComponent<Image>();
  auto& splash = world.createObject("Splash").addComponent<LoadingSplash>();
  splash.loadingbar = &bar;
  splash.speed = 50;
  run(1);
  // At a speed of 50 the bar is half full after one second and full after two, so the 2.1 seconds
  // run in all just pass the end.
  EXPECT_NEAR(image.fillAmount(), 0.5f, 0.02f);
  EXPECT_TRUE(loaded.empty());
  run(1.1f);
  EXPECT_EQ(loaded, std::vector<std::string>{kMenuScene});
}

// Neither the speed nor the bar is set, so this also runs the splash with nothing to fill.
TEST_F(SceneFlowTest, ASpeedOfZeroWaitsForever) {
  world.createObject("Splash").addComponent<LoadingSplash>();
  run(5);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(SceneFlowTest, LoadingScreenLoadsTheCampaignLevelsScene) {
  // The saved number is a campaign level, not a scene number: 2 plays "Level1" and 1 plays
  // "Level2". 0 and 21 lie outside the campaign and must load nothing.
  struct Case {
    int newLevels;
    const char* scene;
  } cases[] = {{2, "Level1"}, {1, "Level2"}, {3, "Level7"}, {12, "Level12"}, {21, nullptr}, {0, nullptr}};
  for (const auto& c : cases) {
    loaded.clear();
    world.prefs().setInt(saved::kNewLevels, c.newLevels);
    auto& o = world.createObject("Loading");
    // A load may destroy the loading screen, and a plain reference would then dangle.
    Ref<GameObject> screenObject(&o);
    auto& screen = o.addComponent<LoadingNew>();
    screen.speed = 1000;
    run(0.5f);
    if (c.scene) {
      ASSERT_FALSE(loaded.empty()) << c.newLevels;
      EXPECT_EQ(loaded.front(), c.scene);
    } else {
      EXPECT_TRUE(loaded.empty()) << c.newLevels;
    }
    world.destroyImmediate(screenObject.get());  // still there when nothing was loaded
  }
}

TEST_F(SceneFlowTest, SliderLoaderGoesToTheMenuFourSecondsAfterItFills) {
  auto& s = world.createObject("Slider").addComponent<Slider>();
  world.createObject("Loader").addComponent<LoadScene>().slider = &s;
  // The slider gains 0.01 a frame and is full at frame 100. Four seconds are 240 more, so the menu
  // is due at about frame 340; the runs here end at frame 342.
  run(96.0f / 60);  // 0.96 after 96 frames
  EXPECT_TRUE(loaded.empty());
  run(4.1f);
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.front(), kMenuScene);
}

TEST_F(SceneFlowTest, DotsPanelsAndOneShotUtilities) {
  auto& d0 = world.createObject("D0");
  auto& d1 = world.createObject("D1");
  auto& dots = world.createObject("Dots").addComponent<SplashManager>();
  dots.dotGO = {&d0, &d1};
  run(1.05f);
  EXPECT_TRUE(d0.activeSelf());
  EXPECT_FALSE(d1.activeSelf());
  run(0.5f);
  EXPECT_FALSE(d0.activeSelf());
  EXPECT_TRUE(d1.activeSelf());

  auto& settings = world.createObject("Settings");
  auto& menu = world.createObject("Menu");
  auto& panels = world.createObject("Panels").addComponent<gameContllor>();
  panels.settingPenal = &settings;
  panels.menuPenal = &menu;
  // Gives the panels a few frames to start, which is when the settings are hidden.
  run(0.1f);
  EXPECT_FALSE(settings.activeSelf());
  panels.OnbuttonClick(1);
  EXPECT_TRUE(settings.activeSelf());
  EXPECT_FALSE(menu.activeSelf());
  // An unknown button number leaves the panels as they are.
  panels.OnbuttonClick(7);
  EXPECT_TRUE(settings.activeSelf());
  panels.OnbuttonClick(2);
  EXPECT_TRUE(menu.activeSelf());

  auto& lamp = world.createObject("Lamp");
  auto& cookie = world.createObject("Cookie", &lamp).addComponent<Projector>();
  cookie.setEnabled(false);
  lamp.addComponent<activateMe>();
  // The projector on the child comes on between 0.4 and 0.6 seconds.
  run(0.4f);
  EXPECT_FALSE(cookie.enabled());
  run(0.2f);
  EXPECT_TRUE(cookie.enabled());

  auto& a = world.createObject("A");
  auto& b = world.createObject("B");
  auto& hider = world.createObject("Hider");
  // Kept inactive until both references are set, because spl acts as soon as its object is active;
  // the checks follow without a step.
  hider.setActive(false);
  auto& s = hider.addComponent<spl>();
  s.obj1 = &a;
  s.obj2 = &b;
  hider.setActive(true);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
}

TEST_F(SceneFlowTest, EngSurvivesSceneChangesAndLoadsTheFirstLevel) {
  auto& loader = world.createObject("Loader").addComponent<eng>();
  // A Ref turns false once its object is destroyed, which makes it possible to ask about both
  // objects after the load.
  Ref<GameObject> keep(&loader.gameObject());
  auto& other = world.createObject("Other");
  Ref<GameObject> lose(&other);
  loader.loadlevel2();
  run(0.05f);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level2"});
  EXPECT_TRUE(keep);
  EXPECT_FALSE(lose);
}

}  // namespace
}  // namespace sniper
