// The ad service of a desktop window: the game's own house ads, drawn over everything else. Banners sit at their
// slot's corner and size; an interstitial or a video ad covers the screen and takes the touches meant for the game
// under it, without pausing anything, until the player closes it with its close button or the back key, both of
// which work after a short wait. No ad here ever opens a web page.
#pragma once

#include <map>

#include "game/ads/ad_provider.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class LocalAdProvider : public AdProvider {
 public:
  // Real seconds before a full-screen ad can be closed.
  static constexpr float kCloseAfterSeconds = 2.0f;

  void record(World&, std::string_view) override {}

  // The full-screen ad on screen now, if any.
  GameObject* fullScreen() const { return fullScreen_.get(); }
  // Closes the full-screen ad if it may be closed yet; true when it did.
  bool closeFullScreen();

 protected:
  void bannerShown(World& world, Banner banner, const BannerView& view) override;
  void bannerHidden(World& world, Banner banner) override;
  void fullScreenAd(World& world, bool video) override;
  void frame(World& world, float realSeconds) override;

 private:
  GameObject& layer(World& world, bool fullScreen);

  Ref<GameObject> bannerLayer_;
  Ref<GameObject> fullScreenLayer_;
  std::map<Banner, Ref<GameObject>> banners_;
  Ref<GameObject> fullScreen_;
  Ref<GameObject> closeButton_;
  Ref<Text> countdown_;
  float shownFor_ = 0;
  int nextHouseAd_ = 0;
};

}  // namespace sniper
