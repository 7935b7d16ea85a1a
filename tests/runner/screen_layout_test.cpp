// Every screen a player meets, on the shipped content at the window sizes the game offers and at the odd ones a
// window can be dragged to: the controls (the buttons and sliders a touch can reach, and the touch pads) lie on the
// screen and clear of one another, and with the desktop's house ads up in every slot no banner covers a control
// and a full-screen ad's close button has none under it. A tap that closes a full-screen ad never reaches the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/ads/ads_manager.hpp"
#include "game/ads/local_ad_provider.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/button.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/slider.hpp"
#include "platform/gui/ui_rect.hpp"
#include "platform/gui/ui_tree.hpp"
#include "platform/input/input.hpp"
#include "runner/platform_setup.hpp"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Size {
  int w, h;
};
// The sizes of the options panel, then a 4:3 window, a squat one and the 16:9 reference's small sibling.
constexpr Size kSizes[] = {{1280, 720},  {1600, 900}, {1920, 1080}, {1024, 768},
                           {2560, 1080}, {800, 600},  {1280, 240},  {960, 540}};

struct Control {
  std::string name;
  Rect area;
  bool pad = false;
};

bool overlaps(const Rect& a, const Rect& b) {
  constexpr float e = 0.5f;  // edges that touch do not overlap
  return a.x + e < b.xMax() && b.x + e < a.xMax() && a.y + e < b.yMax() && b.y + e < a.yMax();
}
bool inside(const Rect& inner, const Rect& outer) {
  constexpr float e = 0.5f;
  return inner.x + e >= outer.x && inner.y + e >= outer.y && inner.xMax() <= outer.xMax() + e &&
         inner.yMax() <= outer.yMax() + e;
}
std::string describe(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return s.str();
}

class ScreenLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::get().resetStatics();
    BuildSettings::setCurrent(BuildSettings::load(std::filesystem::path(SNIPER_CONTENT_DIR) / "settings.json"));
    setAdProviderFactory(+[]() -> std::unique_ptr<AdProvider> { return std::make_unique<LocalAdProvider>(); });
    Options options;
    options.headless = true;
    world = std::make_unique<World>();
    world->setScreenSize(1280, 720);
    world->setPrefs(std::make_unique<MemoryStore>());
    std::ostringstream err;
    platform = makePlatform(*world, options, err);
    ASSERT_TRUE(platform) << err.str();
    content = std::make_unique<ContentLibrary>(SNIPER_CONTENT_DIR);
    content->install(*world);
    // The facade the splash would have made, kept through every scene.
    GameObject& o = world->createObject("AdsManager");
    o.setActive(false);
    o.addComponent<AdsManager>().isTest = true;
    o.setActive(true);
    step(AdProvider::kInterstitialLoadSeconds + 0.1f);
  }
  void TearDown() override {
    world.reset();
    platform.reset();
    setAdProviderFactory(nullptr);
    Registry::get().resetStatics();
  }

  void step(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world->step(kFrame);
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(world->loadSceneNow(scene));
    step(0.2f);
  }
  void press(const std::string& path) {
    GameObject* o = world->find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_NE(o->getComponent<Button>(), nullptr) << path;
    o->getComponent<Button>()->press();
    step(0.2f);
  }
  AdsManager& facade() { return *AdsManager::Instance(*world); }
  LocalAdProvider& ads() { return static_cast<LocalAdProvider&>(*facade().provider()); }

  // The canvases of the house ads, which the controls are looked for under.
  std::vector<const Canvas*> adCanvases() const {
    std::vector<const Canvas*> out;
    for (const char* name : {"House Ads", "House Ads Full Screen"}) {
      if (const GameObject* o = world->find(name)) out.push_back(o->getComponent<Canvas>());
    }
    return out;
  }
  // What a touch can reach on screen now (ads aside): buttons and sliders that are topmost at their centre, and
  // the pads of the player's rig that draw a picture.
  std::vector<Control> controls() const {
    std::vector<Control> out;
    const std::vector<const Canvas*> ads = adCanvases();
    auto reachable = [&](GameObject& o) {
      const UiRect* r = o.getComponent<UiRect>();
      if (!r) return;
      const Rect area = r->screenRect();
      for (const GameObject* top = UiTree::raycast(*world, {area.x + area.width / 2, area.y + area.height / 2}, ads);
           top; top = top->transform().parent() ? &top->transform().parent()->gameObject() : nullptr) {
        if (top == &o) {
          out.push_back({o.path(), area});
          return;
        }
      }
    };
    for (Button* b : world->findObjectsOfType<Button>()) {
      if (b->isActiveAndEnabled() && b->interactable) reachable(b->gameObject());
    }
    for (Slider* s : world->findObjectsOfType<Slider>()) {
      if (s->isActiveAndEnabled() && s->interactable) reachable(s->gameObject());
    }
    for (FPSInputController* c : world->findObjectsOfType<FPSInputController>()) {
      if (!c->isActiveAndEnabled()) continue;
      for (const TouchScreenVal* pad : {&c->touchMove, &c->touchShoot, &c->touchZoom}) {
        if (!pad->ImgBG) continue;
        // A pad under a panel is out of play; one with a button of its own on it (the fire pad) is not.
        const Rect& a = pad->AreaTouch;
        const GameObject* top = UiTree::raycast(*world, {a.x + a.width / 2, a.y + a.height / 2}, ads);
        const Button* own = top ? top->getComponent<Button>() : nullptr;
        if (!top || (own && inside(top->getComponent<UiRect>()->screenRect(), a))) out.push_back({"pad", a, true});
      }
    }
    return out;
  }

  // At every size: the controls on screen and apart, and the house ads (every slot asked for) clear of them.
  // Returns how many banners were in sight at 1280x720.
  size_t checkScreen(const std::string& screen) {
    for (BannerSlot slot : kSlots) facade().showBanner(slot);
    step(AdProvider::kBannerLoadSeconds + 0.1f);
    size_t shownAtReference = 0;
    for (const Size& size : kSizes) {
      world->setScreenSize(size.w, size.h);
      step(3 * kFrame);
      const std::string at = screen + " at " + std::to_string(size.w) + "x" + std::to_string(size.h) + ": ";
      const Rect whole{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
      const std::vector<Control> cs = controls();
      EXPECT_FALSE(cs.empty()) << at << "no controls found";
      for (size_t i = 0; i < cs.size(); ++i) {
        EXPECT_TRUE(inside(cs[i].area, whole)) << at << cs[i].name << " runs off the screen " << describe(cs[i].area);
        for (size_t j = i + 1; j < cs.size(); ++j) {
          const Control& a = cs[i];
          const Control& b = cs[j];
          if (!overlaps(a.area, b.area)) continue;
          // A button may sit wholly on a pad (the fire button on the fire pad fires through it).
          if (a.pad != b.pad && inside(a.pad ? b.area : a.area, a.pad ? a.area : b.area)) continue;
          ADD_FAILURE() << at << a.name << " " << describe(a.area) << " overlaps " << b.name << " " << describe(b.area);
        }
      }
      const std::vector<Rect> banners = ads().visibleBanners(*world);
      if (size.w == 1280 && size.h == 720) shownAtReference = banners.size();
      for (const Rect& banner : banners) {
        for (const Control& c : cs) {
          EXPECT_FALSE(overlaps(banner, c.area))
              << at << "a banner " << describe(banner) << " covers " << c.name << " " << describe(c.area);
        }
      }
      if (const GameObject* close = ads().closeButton()) {
        const Rect x = close->getComponent<UiRect>()->screenRect();
        EXPECT_TRUE(inside(x, whole)) << at << "the close button is off the screen";
        for (const Control& c : cs) {
          EXPECT_FALSE(overlaps(x, c.area)) << at << "the close button " << describe(x) << " lies over " << c.name;
        }
      }
    }
    for (BannerSlot slot : kSlots) facade().hideBanner(slot);
    world->setScreenSize(1280, 720);
    step(2 * kFrame);
    return shownAtReference;
  }

  static constexpr BannerSlot kSlots[] = {
      BannerSlot::Smart,         BannerSlot::TopLeft,         BannerSlot::TopRight,
      BannerSlot::BottomLeft,    BannerSlot::BottomRight,     BannerSlot::TopLeftLarge,
      BannerSlot::TopRightLarge, BannerSlot::BottomLeftLarge, BannerSlot::BottomRightLarge};

  std::unique_ptr<World> world;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<ContentLibrary> content;
};

TEST_F(ScreenLayoutTest, TheMenusKeepTheirControlsApartAndClearOfTheAds) {
  load("Menu");
  EXPECT_GE(checkScreen("the main menu"), 2u) << "the bottom banners show where they cover nothing";
  press("Menu/Main Menu/Settings Button");
  checkScreen("the settings");
  press("Menu/Settings/Options Button");
  checkScreen("the options");
  load("Menu");
  press("Menu/Main Menu/Play Button");
  checkScreen("the level select");
  load("Menu");
  press("Menu/Main Menu/Quit Button");  // the quit confirmation comes with a full-screen ad
  ASSERT_NE(ads().fullScreen(), nullptr);
  step(LocalAdProvider::kCloseAfterSeconds);
  checkScreen("the quit confirmation");

  load("MissionMenu");
  checkScreen("the mission menu");
  press("UI/Menu Buttons/Play");
  checkScreen("the rifle shop");
  press("UI/Shop/Continue 1");
  step(3);
  checkScreen("the mission map");
}

TEST_F(ScreenLayoutTest, TheLevelKeepsItsPadsAndPanelsApartAndClearOfTheAds) {
  world->prefs().setInt(saved::kNewLevels, 1);
  load("Level2");
  press("User Interface/Overlay/Objective Panel/Window/OK Button");
  step(10);  // the intro camera, then the rifles
  checkScreen("the level");
  UserInterface::instance.get()->PauseFun();
  step(0.2f);
  checkScreen("the pause panel");
  press("User Interface/Overlay/Pause Panel/Window/Options Button");
  checkScreen("the options over the pause panel");
  world->loadSceneNow("Level2");
  step(0.5f);
  UserInterface::instance.get()->LevelFailfun();
  step(0.5f);
  checkScreen("the failure panel");
}

// The full-screen ad takes every touch while it is up, and the tap that closes it, release included, reaches
// nothing under it: neither the fire-mode button nor a pad. A second tap at once on the same spot meets no control.
TEST_F(ScreenLayoutTest, TheTapThatClosesAFullScreenAdNeverReachesTheHud) {
  world->prefs().setInt(saved::kNewLevels, 1);
  load("Level2");
  press("User Interface/Overlay/Objective Panel/Window/OK Button");
  step(10);
  FPSInputController& pads = *world->findObjectOfType<FPSInputController>();
  pads.Auto_fire();  // manual
  ASSERT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kManualFireMode);
  Input& in = *world->system<Input>();
  auto tap = [&](Vec2 gui) {
    const Vec2 engine{gui.x, static_cast<float>(world->screenHeight()) - gui.y};
    in.injectTouch(0, TouchPhase::Began, engine);
    world->step(kFrame);
    in.injectTouch(0, TouchPhase::Ended, engine);
    world->step(kFrame);
    world->step(kFrame);
  };
  const Rect fireMode = world->find("Player Spawn/Player/HUD/FireModeButton")->getComponent<UiRect>()->screenRect();
  const Vec2 fireModeCentre{fireMode.x + fireMode.width / 2, fireMode.y + fireMode.height / 2};

  facade().ShowInterstitial();
  ASSERT_NE(ads().fullScreen(), nullptr);
  tap(fireModeCentre);  // on the ad, over the HUD's button
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kManualFireMode) << "a touch went through the ad";
  const Rect& zoomPad = pads.touchZoom.AreaTouch;
  const bool zoomedBefore = Gun::Zooming;
  tap({zoomPad.x + zoomPad.width / 2, zoomPad.y + zoomPad.height / 2});  // the zoom pad acts on a release
  step(0.5f);
  EXPECT_EQ(Gun::Zooming, zoomedBefore) << "the zoom pad took a touch meant for the ad";
  step(LocalAdProvider::kCloseAfterSeconds);
  const Rect x = ads().closeButton()->getComponent<UiRect>()->screenRect();
  const Vec2 xCentre{x.x + x.width / 2, x.y + x.height / 2};
  const bool zoomed = Gun::Zooming;
  tap(xCentre);
  EXPECT_EQ(ads().fullScreen(), nullptr) << "the close button closes the ad";
  tap(xCentre);
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kManualFireMode);
  EXPECT_EQ(Gun::Zooming, zoomed);

  // The fire-mode button still answers a tap of its own once the ad is gone.
  tap(fireModeCentre);
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kAutoFireMode);
}

}  // namespace
}  // namespace sniper
