#include "game/ads/local_ad_provider.hpp"

#include <array>
#include <cmath>
#include <string>

#include "platform/gui/button.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"
#include "platform/gui/ui_rect.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

struct HouseAd {
  const char* title;
  const char* line;
  Color colour;
};

// What the game advertises: only what a player can reach in it today.
constexpr std::array kHouseAds{
    HouseAd{"SNIPER: 20 LEVELS", "Can you clear the whole city?", Color{0.55f, 0.12f, 0.1f, 0.96f}},
    HouseAd{"THE FIRING RANGE", "Six rifles. Try every one.", Color{0.12f, 0.3f, 0.5f, 0.96f}},
    HouseAd{"BULLET CAM", "Ride the decisive shot to its target.", Color{0.35f, 0.28f, 0.08f, 0.96f}},
};

constexpr Vec2 kStandardBanner{320, 50};
constexpr float kSmartBannerHeight = 50;

GameObject& widget(World& world, GameObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                   Vec2 position, Vec2 size) {
  GameObject& o = world.createObject(std::move(name), &parent);
  UiRect& r = o.addComponent<UiRect>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return o;
}

Text& label(World& world, GameObject& parent, std::string name, std::string text, int fontSize, bool bold,
            TextAnchor alignment, Vec2 anchorMin, Vec2 anchorMax, Vec2 position = {}, Vec2 size = {}) {
  GameObject& o = widget(world, parent, std::move(name), anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
  Text& t = o.addComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.bold = bold;
  t.alignment = alignment;
  t.color = Color{0.97f, 0.95f, 0.9f, 1};
  t.raycastTarget = false;
  return t;
}

Vec2 cornerOf(BannerPosition p) {
  switch (p) {
    case BannerPosition::Top: return {0.5f, 1};
    case BannerPosition::TopLeft: return {0, 1};
    case BannerPosition::TopRight: return {1, 1};
    case BannerPosition::BottomLeft: return {0, 0};
    case BannerPosition::BottomRight: return {1, 0};
  }
  return {0.5f, 1};
}

}  // namespace

GameObject& LocalAdProvider::layer(World& world, bool fullScreen) {
  Ref<GameObject>& layer = fullScreen ? fullScreenLayer_ : bannerLayer_;
  if (GameObject* existing = layer.get()) return *existing;
  GameObject& o = world.createObject(fullScreen ? "House Ads Full Screen" : "House Ads");
  Canvas& c = o.addComponent<Canvas>();
  c.sortOrder = fullScreen ? 1001 : 1000;  // a full-screen ad covers the banners too
  c.overImmediate = true;                  // over the on-screen pads as well
  world.dontDestroyOnLoad(&o);
  layer = &o;
  return o;
}

void LocalAdProvider::bannerShown(World& world, Banner banner, const BannerView& view) {
  if (GameObject* existing = banners_[banner].get()) {
    existing->setActive(true);
    return;
  }
  const HouseAd& ad = kHouseAds[static_cast<size_t>(nextHouseAd_++) % kHouseAds.size()];
  const Vec2 corner = cornerOf(view.position);
  GameObject* o = nullptr;
  if (view.size == BannerSize::Smart) {
    o = &widget(world, layer(world, false), "Banner", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kSmartBannerHeight});
  } else {
    const Vec2 size = view.size == BannerSize::Custom
                          ? Vec2{static_cast<float>(view.width), static_cast<float>(view.height)}
                          : kStandardBanner;
    o = &widget(world, layer(world, false), "Banner", corner, corner, corner, {}, size);
  }
  Image& back = o->addComponent<Image>();
  back.color = ad.colour;
  back.raycastTarget = false;  // a banner never takes a touch meant for the game
  const bool large = view.size == BannerSize::Custom && view.height >= 120;
  label(world, *o, "Title", ad.title, large ? 26 : 16, true, TextAnchor::MiddleCenter, {0, large ? 0.55f : 0.4f},
        {1, 1});
  label(world, *o, "Line", ad.line, large ? 18 : 12, false, TextAnchor::MiddleCenter, {0, 0},
        {1, large ? 0.5f : 0.45f});
  label(world, *o, "Badge", "AD", 10, true, TextAnchor::UpperLeft, {0, 1}, {0, 1}, {16, -10}, {24, 16});
  banners_[banner] = o;
}

void LocalAdProvider::bannerHidden(World&, Banner banner) {
  if (GameObject* o = banners_[banner].get()) o->setActive(false);
}

void LocalAdProvider::fullScreenAd(World& world, bool video) {
  if (GameObject* old = fullScreen_.get()) world.destroy(old);
  const HouseAd& ad = kHouseAds[static_cast<size_t>(nextHouseAd_++) % kHouseAds.size()];
  GameObject& screen =
      widget(world, layer(world, true), video ? "Video Ad" : "Interstitial", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  Image& dim = screen.addComponent<Image>();
  dim.color = Color{0.02f, 0.03f, 0.05f, 0.94f};  // and it takes every touch while it is up
  GameObject& card = widget(world, screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {720, 400});
  card.addComponent<Image>().color = ad.colour;
  label(world, card, "Title", ad.title, 48, true, TextAnchor::MiddleCenter, {0, 0.55f}, {1, 0.9f});
  label(world, card, "Line", ad.line, 26, false, TextAnchor::MiddleCenter, {0, 0.3f}, {1, 0.55f});
  label(world, card, "Badge", video ? "VIDEO AD" : "AD", 16, true, TextAnchor::UpperLeft, {0, 1}, {0, 1}, {60, -20},
        {100, 24});
  countdown_ = &label(world, card, "Countdown", "", 18, false, TextAnchor::MiddleCenter, {0, 0.05f}, {1, 0.2f});
  GameObject& close = widget(world, screen, "Close", {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {64, 64});
  close.addComponent<Image>().color = Color{0.9f, 0.9f, 0.9f, 0.95f};
  Text& x = label(world, close, "X", "X", 30, true, TextAnchor::MiddleCenter, {0, 0}, {1, 1});
  x.color = Color{0.1f, 0.1f, 0.12f, 1};
  close.addComponent<Button>().addListener([this] { closeFullScreen(); });
  close.setActive(false);
  closeButton_ = &close;
  fullScreen_ = &screen;
  shownFor_ = 0;
}

bool LocalAdProvider::closeFullScreen() {
  GameObject* screen = fullScreen_.get();
  if (!screen || shownFor_ < kCloseAfterSeconds) return false;
  screen->world().destroy(screen);
  fullScreen_ = nullptr;
  return true;
}

void LocalAdProvider::frame(World&, float realSeconds) {
  if (!fullScreen_) return;
  shownFor_ += realSeconds;
  const bool closable = shownFor_ >= kCloseAfterSeconds;
  if (GameObject* close = closeButton_.get()) close->setActive(closable);
  if (Text* t = countdown_.get()) {
    t->text = closable ? "Close with X or Back"
                       : "Close in " + std::to_string(static_cast<int>(std::ceil(kCloseAfterSeconds - shownFor_)));
  }
  if (Input* in = Input::current(); in && in->backPressed()) {
    in->takeBackPress();  // the back key belongs to the ad while it is up
    if (closable) closeFullScreen();
  }
}

}  // namespace sniper
