// The ad facade: one object that lives for the whole run (it is placed in the splash scene) and hides the ad
// services behind it. When it starts it creates and loads the nine banner slots, hidden, and one interstitial; the
// screens then show and hide slots by name and ask for an interstitial or a video ad at their moments. A copy met in
// a later scene removes itself; the first one stays the one in use.
//
// Unit ids come from content/settings.json ("ads": "appId", "bannerTopLeftUnit", "bannerTopRightUnit",
// "bannerBottomUnit", "interstitialUnit", "videoGameId"); with isTest set the banner and interstitial units are the
// service's own test units.
//
// Content: {"type": "AdsManager", "isTest": true, "largeBannerWidth": 280, "largeBannerHeight": 250}
#pragma once

#include <memory>
#include <string>

#include "game/ads/ad_facade.hpp"
#include "game/ads/ad_provider.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class AdsManager : public Component, public AdFacade {
 public:
  static constexpr const char* kTestBannerUnit = "house-test-banner";
  static constexpr const char* kTestInterstitialUnit = "house-test-interstitial";

  static Ref<AdsManager> _instance;  // the registered facade, gone with its world

  AdProvider::Banner bannerViewSmart = 0;
  AdProvider::Banner bannerViewTopLeft = 0;
  AdProvider::Banner bannerViewTopRight = 0;
  AdProvider::Banner bannerViewBottomLeft = 0;
  AdProvider::Banner bannerViewBottomRight = 0;
  AdProvider::Banner bannerViewTopLeftLarge = 0;
  AdProvider::Banner bannerViewTopRightLarge = 0;
  AdProvider::Banner bannerViewBottomLeftLarge = 0;
  AdProvider::Banner bannerViewBottomRightLarge = 0;
  std::string bannerTopL, bannerTopR, bannerBottomL, bannerBottomR;
  std::string interstitialID;
  std::string videoGameId;
  int largeBannerWidth = 280;
  int largeBannerHeight = 250;
  bool isTest = false;

  // The registered facade; with none registered, the loaded scene's facade is registered and kept through scene
  // changes. Null when there is none at all.
  static AdsManager* Instance(World& world);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void GamePlay();
  void Exit();
  void ShowVideoAd();
  void ShowInterstitial();
  void DestroyInterstitial();
  void ShowBannerSmart() { show("ShowBannerSmart", bannerViewSmart); }
  void HideBannerSmart() { hide("HideBannerSmart", bannerViewSmart); }
  void ShowBannerTopLeft() { show("ShowBannerTopLeft", bannerViewTopLeft); }
  void HideBannerTopLeft() { hide("HideBannerTopLeft", bannerViewTopLeft); }
  void ShowBannerTopRight() { show("ShowBannerTopRight", bannerViewTopRight); }
  void HideBannerTopRight() { hide("HideBannerTopRight", bannerViewTopRight); }
  void ShowBannerBottomLeft() { show("ShowBannerBottomLeft", bannerViewBottomLeft); }
  void HideBannerBottomLeft() { hide("HideBannerBottomLeft", bannerViewBottomLeft); }
  void ShowBannerBottomRight() { show("ShowBannerBottomRight", bannerViewBottomRight); }
  void HideBannerBottomRight() { hide("HideBannerBottomRight", bannerViewBottomRight); }
  void ShowBannerTopLeftLarge() { show("ShowBannerTopLeftLarge", bannerViewTopLeftLarge); }
  void HideBannerTopLeftLarge() { hide("HideBannerTopLeftLarge", bannerViewTopLeftLarge); }
  void ShowBannerTopRightLarge() { show("ShowBannerTopRightLarge", bannerViewTopRightLarge); }
  void HideBannerTopRightLarge() { hide("HideBannerTopRightLarge", bannerViewTopRightLarge); }
  void ShowBannerBottomLeftLarge() { show("ShowBannerBottomLeftLarge", bannerViewBottomLeftLarge); }
  void HideBannerBottomLeftLarge() { hide("HideBannerBottomLeftLarge", bannerViewBottomLeftLarge); }
  void ShowBannerBottomRightLarge() { show("ShowBannerBottomRightLarge", bannerViewBottomRightLarge); }
  void HideBannerBottomRightLarge() { hide("HideBannerBottomRightLarge", bannerViewBottomRightLarge); }

  // The facade interface the screens call.
  void gamePlay() override { GamePlay(); }
  void showInterstitial() override { ShowInterstitial(); }
  void showBanner(BannerSlot slot) override;
  void hideBanner(BannerSlot slot) override;
  bool coversScreen() const override { return provider_ && provider_->coversScreen(); }

  // The ad service behind this facade (the registered facade's for a copy); null before awake.
  AdProvider* provider() const { return provider_.get(); }

 private:
  void registerHere();
  void show(const char* call, AdProvider::Banner banner);
  void hide(const char* call, AdProvider::Banner banner);
  void record(const char* call);
  void chooseUnits();
  void InitializeBannerAds();
  void InitializeVideoAds();
  void RequestInterstitial();

  std::unique_ptr<AdProvider> provider_;
};

// Shows the two bottom standard banners when its menu scene starts, and takes them down when the scene goes, so a
// level started from the menu (a mission from the map) never has them over its pads.
class menu_scene_ads : public Component {
 public:
  void start() override;
  void onDestroy() override;
};

// Keeps the large top-left banner up while its object is active.
class MediumAddsScrip : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

// Operations for test buttons.
class DemoScript : public Component {
 public:
  void ShowInterstitial();
  void ShowBanner();
  void ShowBannerLarge();
  void HideBanner();
  void HideBannerLarge();
};

}  // namespace sniper
