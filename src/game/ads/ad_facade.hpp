// The game's one way to ask for ads. Screens call these at their ad moments (a result or pause panel shown, the
// quit confirmation opened, a campaign level loading); what is shown, and whether anything is, is up to the facade
// installed behind it: one installed by code (tests), else the registered AdsManager, else one that does nothing.
#pragma once

namespace sniper {

// The banner slots: four corners in the standard and the large size, and the full-width top banner.
enum class BannerSlot {
  Smart,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  TopLeftLarge,
  TopRightLarge,
  BottomLeftLarge,
  BottomRightLarge,
};

class AdFacade {
 public:
  virtual ~AdFacade() = default;

  // A video ad if one is ready, otherwise an interstitial.
  virtual void gamePlay() {}
  // The interstitial, if it has loaded.
  virtual void showInterstitial() {}
  virtual void showBanner(BannerSlot) {}
  virtual void hideBanner(BannerSlot) {}
  // An interstitial or a video ad covers the screen now, so nothing under it can be read or touched.
  virtual bool coversScreen() const { return false; }

  // The installed facade, or one that does nothing.
  static AdFacade& current();
  // Installs a facade (null: back to the one that does nothing); the caller keeps it alive while installed.
  static void install(AdFacade* facade);
};

}  // namespace sniper
