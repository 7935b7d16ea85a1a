// The ad service of a desktop window: the game's own house ads, drawn over everything else. Banners sit at their
// slot's corner and size, but never over a control: a shown banner whose place would cover a button or slider a
// touch can reach, or one of the on-screen pads, stays out of sight until its place is clear again (a banner is an
// extra; the controls are the game). An interstitial or a video ad covers the screen and takes every touch for
// itself, without pausing anything, until the player closes it with its close button or the back key, both of
// which work after a short wait; its close button goes to a corner with no control under it, and the touch that
// closes it, release included, never reaches the game. No ad here ever opens a web page.
#pragma once

#include <map>
#include <vector>

#include "game/ads/ad_provider.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class LocalAdProvider : public AdProvider {
 public:
  // Real seconds before a full-screen ad can be closed.
  static constexpr float kCloseAfterSeconds = 2.0f;

  void record(World&, std::string_view) override {}

  // The full-screen ad on screen now, if any, and its close button.
  GameObject* fullScreen() const { return fullScreen_.get(); }
  GameObject* closeButton() const { return closeButton_.get(); }
  bool coversScreen() const override { return fullScreen() != nullptr; }
  // Closes the full-screen ad if it may be closed yet; true when it did.
  bool closeFullScreen();

  // The banners on screen now (shown and clear of the controls), in GUI pixels.
  std::vector<Rect> visibleBanners(World& world) const;
  // Where the controls a touch can reach lie now, in GUI pixels, looking through the ads: the buttons and sliders
  // of the retained GUI that are topmost at their centre, and the pads the game drew in its last frame. With `near`
  // given, only the buttons and sliders that overlap one of its rectangles.
  std::vector<Rect> controlsUnderAds(World& world, const std::vector<Rect>& near = {}) const;
  // Puts each shown banner in or out of sight and the close button in its corner (every frame; tests call it).
  void layOut(World& world);

 protected:
  void bannerShown(World& world, Banner banner, const BannerView& view) override;
  void bannerHidden(World& world, Banner banner) override;
  void fullScreenAd(World& world, bool video) override;
  void frame(World& world, float realSeconds) override;

 private:
  struct Shown {
    Ref<GameObject> object;
    BannerView view;
    bool wanted = false;
  };
  GameObject& layer(World& world, bool fullScreen);
  Rect slotRect(World& world, const BannerView& view) const;
  void endFullScreen(World& world);

  Ref<GameObject> bannerLayer_;
  Ref<GameObject> fullScreenLayer_;
  std::map<Banner, Shown> banners_;
  Ref<GameObject> fullScreen_;
  Ref<GameObject> closeButton_;
  Ref<Text> countdown_;
  float shownFor_ = 0;
  int nextHouseAd_ = 0;
};

}  // namespace sniper
