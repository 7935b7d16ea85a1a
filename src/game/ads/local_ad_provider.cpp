/*
 * Draws the game's own ads as interface objects on two canvases, one for banners and a higher one
 * for full-screen ads. The base class says when a banner or ad is due; this code builds the
 * objects and keeps them out of the way. Every frame layOut collects the screen areas the ads
 * want, asks controlsUnderAds which usable controls lie there, hides banners that would cover one
 * and moves the close button to a free place. A full-screen ad withholds touches from the game and
 * runs its own clock until it may be closed, by the button or the back key.
 */
#include "game/ads/local_ad_provider.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/gui/button.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/slider.hpp"
#include "platform/gui/text.hpp"
#include "platform/gui/ui_rect.hpp"
#include "platform/gui/ui_tree.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

// Banners and full-screen ads take entries in turn from one shared counter: at 4, 4 % 3 = 1 picks
// the firing range.
struct HouseAd {
  const char* title;
  const char* line;
  Color colour;
};

// What the game advertises: only what a player can reach in it today. Opaque, so nothing under an ad shows
// through its text.
constexpr std::array kHouseAds{
    HouseAd{"SNIPER: 20 LEVELS", "Can you clear the whole city?", Color{0.55f, 0.12f, 0.1f, 1}},
    HouseAd{"THE FIRING RANGE", "Six rifles. Try every one.", Color{0.12f, 0.3f, 0.5f, 1}},
    HouseAd{"BULLET CAM", "Ride the decisive shot to its target.", Color{0.35f, 0.28f, 0.08f, 1}},
};

constexpr Vec2 kStandardBanner{320, 50};
constexpr float kSmartBannerHeight = 50;

// The size is added to the span between the anchors: equal anchors give a box of just that size,
// and anchors {0, 0} to {1, 1} with no size fill the parent.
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
  // Text lets touches through, so a label on a button does not take its press.
  t.raycastTarget = false;
  return t;
}

// Serves as anchor and pivot at once, with y up: {1, 0} is bottom right. Screen rectangles have y
// down, hence the 1 - y in slotRect and placeRect.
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

// Edges that only touch do not count: an area ending at x = 320 and one starting there are clear
// of each other.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool clearOf(const Rect& area, const std::vector<Rect>& controls) {
  return std::none_of(controls.begin(), controls.end(), [&](const Rect& c) { return overlaps(area, c); });
}

// Where the close button may go, in order: inside the card's top-right corner, then the screen's corners.
struct ClosePlace {
  Vec2 anchor, pivot, position;
};
constexpr Vec2 kCardSize{720, 400};
constexpr float kCloseSide = 64;
constexpr std::array kClosePlaces{
    ClosePlace{{0.5f, 0.5f}, {1, 1}, {kCardSize.x * 0.5f - 12, kCardSize.y * 0.5f - 12}},
    ClosePlace{{1, 1}, {1, 1}, {-24, -24}},
    ClosePlace{{0, 1}, {0, 1}, {24, -24}},
    ClosePlace{{1, 0}, {1, 0}, {-24, 24}},
    ClosePlace{{0, 0}, {0, 0}, {24, 24}},
};

// Gives the pixels the button would take, without moving it. On a 1280 by 720 screen at scale 1
// the first place has its corner at 640 + 348 = 988 across and 360 - 188 = 172 down, so the
// rectangle is {924, 172, 64, 64}.
Rect placeRect(const ClosePlace& p, Vec2 screen, float scale) {
  const float side = kCloseSide * scale;
  const Vec2 at{p.anchor.x * screen.x + p.position.x * scale, (1 - p.anchor.y) * screen.y - p.position.y * scale};
  return {at.x - p.pivot.x * side, at.y - (1 - p.pivot.y) * side, side, side};
}

}  // namespace

GameObject& LocalAdProvider::layer(World& world, bool fullScreen) {
  // A reference, so the assignment below stores the new canvas object in the member. It is made at
  // the first need and reused, also after a scene change.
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

// Has to match the boxes built in bannerShown, since overlap is tested with this result and not
// with the object's own rectangle. At 1280 by 720 and scale 1 a standard bottom right banner gets
// x = (1280 - 320) * 1 = 960 and y = (720 - 50) * (1 - 0) = 670.
Rect LocalAdProvider::slotRect(World& world, const BannerView& view) const {
  const float w = static_cast<float>(world.screenWidth()), h = static_cast<float>(world.screenHeight());
  const Canvas* canvas = bannerLayer_ ? bannerLayer_->getComponent<Canvas>() : nullptr;
  const float scale = canvas ? canvas->scale() : 1.0f;
  if (view.size == BannerSize::Smart) return {0, 0, w, kSmartBannerHeight * scale};
  const Vec2 size =
      (view.size == BannerSize::Custom ? Vec2{static_cast<float>(view.width), static_cast<float>(view.height)}
                                       : kStandardBanner) *
      scale;
  const Vec2 corner = cornerOf(view.position);
  return {(w - size.x) * corner.x, (h - size.y) * (1 - corner.y), size.x, size.y};
}

void LocalAdProvider::bannerShown(World& world, Banner banner, const BannerView& view) {
  Shown& shown = banners_[banner];
  shown.view = view;
  shown.wanted = true;
  // Built once per banner; a later show reuses the object and with it the same house ad.
  if (!shown.object) {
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
    shown.object = o;
  }
  layOut(world);  // in sight only where it covers nothing, from its first frame
}

void LocalAdProvider::bannerHidden(World&, Banner banner) {
  Shown& shown = banners_[banner];
  // Clearing this matters as much as the setActive: layOut could switch a wanted banner on again
  // in the next frame.
  shown.wanted = false;
  if (GameObject* o = shown.object.get()) o->setActive(false);
}

// Returns the areas of controls a player can use now. Buttons and sliders that overlap no area in
// near are left out, while an empty near turns that filter off; the areas from GuiSystem are added
// unfiltered.
std::vector<Rect> LocalAdProvider::controlsUnderAds(World& world, const std::vector<Rect>& near) const {
  std::vector<Rect> out;
  if (const GuiSystem* gui = GuiSystem::of(world)) out = gui->controls();
  std::vector<const Canvas*> ads;
  for (const Ref<GameObject>* l : {&bannerLayer_, &fullScreenLayer_}) {
    if (const GameObject* o = l->get()) ads.push_back(o->getComponent<Canvas>());
  }
  auto ours = [&](const GameObject& o) {
    const GameObject* root = &o;
    while (const Transform* parent = root->transform().parent()) root = &parent->gameObject();
    return root == bannerLayer_.get() || root == fullScreenLayer_.get();
  };
  // A control counts where a touch at its centre reaches it: one under a panel's backing is not reachable.
  auto add = [&](GameObject& o) {
    const UiRect* r = o.getComponent<UiRect>();
    // The ad's own close button is a Button too and would otherwise block its own place.
    if (!r || ours(o)) return;
    const Rect area = r->screenRect();
    // Only what could be covered needs the (dearer) look under the touch point.
    if (!near.empty() && std::none_of(near.begin(), near.end(), [&](const Rect& n) { return overlaps(n, area); })) {
      return;
    }
    const Vec2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // The hit may be a child such as a button's picture, so the walk goes up through the parents
    // until it meets the control. If it never does, something else takes the touch and the control
    // is left out.
    for (const GameObject* top = UiTree::raycast(world, centre, ads); top;
         top = top->transform().parent() ? &top->transform().parent()->gameObject() : nullptr) {
      if (top == &o) {
        out.push_back(area);
        return;
      }
    }
  };
  for (Button* b : world.findObjectsOfType<Button>()) {
    if (b->isActiveAndEnabled() && b->interactable) add(b->gameObject());
  }
  for (Slider* sl : world.findObjectsOfType<Slider>()) {
    if (sl->isActiveAndEnabled() && sl->interactable) add(sl->gameObject());
  }
  return out;
}

std::vector<Rect> LocalAdProvider::visibleBanners(World& world) const {
  std::vector<Rect> out;
  for (const auto& [banner, shown] : banners_) {
    // wanted alone is not enough, as layOut may be holding the banner back.
    if (const GameObject* o = shown.object.get(); o && shown.wanted && o->activeSelf()) {
      out.push_back(slotRect(world, shown.view));
    }
  }
  return out;
}

void LocalAdProvider::layOut(World& world) {
  const bool anyBanner =
      std::any_of(banners_.begin(), banners_.end(), [](const auto& b) { return b.second.wanted && b.second.object; });
  GameObject* close = closeButton_.get();
  if (!anyBanner && !close) return;
  const Canvas* canvas = fullScreenLayer_ ? fullScreenLayer_->getComponent<Canvas>() : nullptr;
  const float scale = canvas ? canvas->scale() : 1.0f;
  const Vec2 screen{static_cast<float>(world.screenWidth()), static_cast<float>(world.screenHeight())};
  std::vector<Rect> places;
  for (const auto& [banner, shown] : banners_) {
    // Banners now held back are included, so they can return once the control under them is gone.
    if (shown.object && shown.wanted) places.push_back(slotRect(world, shown.view));
  }
  // The button is placed even while still inactive, so it appears in the right spot.
  if (close) {
    for (const ClosePlace& p : kClosePlaces) places.push_back(placeRect(p, screen, scale));
  }
  const std::vector<Rect> controls = controlsUnderAds(world, places);
  for (auto& [banner, shown] : banners_) {
    if (GameObject* o = shown.object.get(); o && shown.wanted) {
      o->setActive(clearOf(slotRect(world, shown.view), controls));
    }
  }
  if (!close) return;
  // Stays the choice when all five places are taken, so the button is never left without one.
  const ClosePlace* place = &kClosePlaces[0];
  for (const ClosePlace& p : kClosePlaces) {
    if (clearOf(placeRect(p, screen, scale), controls)) {
      place = &p;
      break;
    }
  }
  if (UiRect* r = close->getComponent<UiRect>()) {
    r->anchorMin = r->anchorMax = place->anchor;
    r->pivot = place->pivot;
    r->anchoredPosition = place->position;
  }
}

void LocalAdProvider::fullScreenAd(World& world, bool video) {
  // There is one set of references, so an ad still up is removed before the next is built.
  if (fullScreen_) endFullScreen(world);
  const HouseAd& ad = kHouseAds[static_cast<size_t>(nextHouseAd_++) % kHouseAds.size()];
  GameObject& screen =
      widget(world, layer(world, true), video ? "Video Ad" : "Interstitial", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  Image& dim = screen.addComponent<Image>();
  dim.color = Color{0.02f, 0.03f, 0.05f, 0.94f};  // and it takes every touch while it is up
  GameObject& card = widget(world, screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kCardSize);
  card.addComponent<Image>().color = ad.colour;
  label(world, card, "Title", ad.title, 48, true, TextAnchor::MiddleCenter, {0, 0.55f}, {1, 0.9f});
  label(world, card, "Line", ad.line, 26, false, TextAnchor::MiddleCenter, {0, 0.3f}, {1, 0.55f});
  label(world, card, "Badge", video ? "VIDEO AD" : "AD", 16, true, TextAnchor::UpperLeft, {0, 1}, {0, 1}, {60, -20},
        {100, 24});
  countdown_ = &label(world, card, "Countdown", "", 18, false, TextAnchor::MiddleCenter, {0, 0.05f}, {1, 0.2f});
  GameObject& close = widget(world, screen, "Close", {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {kCloseSide, kCloseSide});
  close.addComponent<Image>().color = Color{0.9f, 0.9f, 0.9f, 0.95f};
  Text& x = label(world, close, "X", "X", 30, true, TextAnchor::MiddleCenter, {0, 0}, {1, 1});
  x.color = Color{0.1f, 0.1f, 0.12f, 1};
  // Captures this, so the provider must outlive the button.
  close.addComponent<Button>().addListener([this] { closeFullScreen(); });
  close.setActive(false);
  closeButton_ = &close;
  fullScreen_ = &screen;
  shownFor_ = 0;
  if (Input* in = Input::current()) in->withholdTouches(true);
  // Needs closeButton_ set above; the place it finds replaces the corner given at creation.
  layOut(world);
}

void LocalAdProvider::endFullScreen(World& world) {
  if (GameObject* screen = fullScreen_.get()) world.destroy(screen);
  // Cleared here so that frame and closeFullScreen see no ad from now on, whenever the destruction
  // takes place.
  fullScreen_ = nullptr;
  closeButton_ = nullptr;
  // The touches that were down on the ad stay withheld until they lift.
  if (Input* in = Input::current()) in->withholdTouches(false);
}

bool LocalAdProvider::closeFullScreen() {
  GameObject* screen = fullScreen_.get();
  if (!screen || shownFor_ < kCloseAfterSeconds) return false;
  endFullScreen(screen->world());
  return true;
}

void LocalAdProvider::frame(World& world, float realSeconds) {
  layOut(world);
  if (!fullScreen_) return;
  shownFor_ += realSeconds;
  const bool closable = shownFor_ >= kCloseAfterSeconds;
  if (GameObject* close = closeButton_.get()) close->setActive(closable);
  if (Text* t = countdown_.get()) {
    // Rounded up: 2.3 s left reads 3, and 0 is never shown while closing is still barred.
    t->text = closable ? "Close with X or Back"
                       : "Close in " + std::to_string(static_cast<int>(std::ceil(kCloseAfterSeconds - shownFor_)));
  }
  if (Input* in = Input::current(); in && in->backPressed()) {
    // Taken even before the ad can be closed, or the game could act on the press.
    in->takeBackPress();  // the back key belongs to the ad while it is up
    if (closable) closeFullScreen();
  }
}

}  // namespace sniper
