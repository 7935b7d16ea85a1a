/*
 * Turns the game's ad moments into calls on one AdProvider. awake settles which manager is the
 * registered one and gives it a provider; start then picks the unit ids, creates the nine slots
 * and the interstitial with them, and starts the video service; update carries the loads forward.
 * The show, hide and video operations give their name to the provider first and then act. The
 * small components near the end go through AdFacade::current, so they work with whichever facade
 * is in use.
 */
#include "game/ads/ads_manager.hpp"

#include "platform/app/build_settings.hpp"

namespace sniper {

Ref<AdsManager> AdsManager::_instance;

// An object found by the search is registered at once, so callers may use its provider even before
// its awake has run; awake then finds itself registered and skips both branches.
AdsManager* AdsManager::Instance(World& world) {
  if (AdsManager* registered = _instance.get()) return registered;
  AdsManager* found = world.findObjectOfType<AdsManager>();
  if (found) found->registerHere();
  return _instance.get();
}

void AdsManager::awake() {
  if (!_instance) {
    registerHere();
  } else if (_instance.get() != this) {
    // A later copy takes its whole object with it; its provider_ stays null, which is why update
    // and the operations below test for it.
    world().destroy(&gameObject());
  }
  // Both the facade in use and a copy on its way out start the banner service once more, as each facade does.
  _instance->provider()->initialise(world(), BuildSettings::current().ad("appId"));
}

void AdsManager::registerHere() {
  _instance = this;
  // Made only once, so registering again would not lose loaded ads. awake relies on this line when
  // it calls initialise through provider().
  if (!provider_) provider_ = makeAdProvider();
  GameObject* root = &gameObject();
  while (Transform* parent = root->transform().parent()) root = &parent->gameObject();
  world().dontDestroyOnLoad(root);
}

void AdsManager::start() {
  // A copy has no provider, and the calls below use provider_ unchecked.
  if (_instance.get() != this) return;
  chooseUnits();
  InitializeBannerAds();
  InitializeVideoAds();
  // InitializeBannerAds has already begun a load, so this request only raises the count, to 2 on a
  // new provider.
  RequestInterstitial();
}

void AdsManager::update() {
  // Unscaled time lets loads finish while the game is paused or slowed.
  if (provider_) provider_->update(world(), world().time().unscaledDeltaTime);
}

void AdsManager::onDestroy() {
  // The test keeps a departing copy from unregistering the facade still in use.
  if (_instance.get() == this) _instance = nullptr;
}

void AdsManager::chooseUnits() {
  const BuildSettings& s = BuildSettings::current();
  if (isTest) {
    bannerTopL = bannerTopR = bannerBottomL = bannerBottomR = kTestBannerUnit;
    interstitialID = kTestInterstitialUnit;
  } else {
    bannerTopL = s.ad("bannerTopLeftUnit");
    bannerTopR = s.ad("bannerTopRightUnit");
    bannerBottomL = bannerBottomR = s.ad("bannerBottomUnit");  // one unit serves both bottom corners
    interstitialID = s.ad("interstitialUnit");
  }
  videoGameId = s.ad("videoGameId");
}

void AdsManager::InitializeBannerAds() {
  World& w = world();
  AdProvider& p = *provider_;
  // The load starts right away, so a slot shown more than half a second after start can appear at
  // once. Being hidden does not stop the load.
  auto make = [&](const std::string& unit, BannerSize size, BannerPosition position, int width = 0, int height = 0) {
    const AdProvider::Banner b = p.createBanner(w, unit, size, position, width, height);
    p.loadBanner(b);
    p.hideBanner(w, b);
    return b;
  };
  bannerViewSmart = make(bannerTopL, BannerSize::Smart, BannerPosition::Top);
  bannerViewTopLeft = make(bannerTopL, BannerSize::Standard, BannerPosition::TopLeft);
  bannerViewTopRight = make(bannerTopR, BannerSize::Standard, BannerPosition::TopRight);
  bannerViewBottomLeft = make(bannerBottomL, BannerSize::Standard, BannerPosition::BottomLeft);
  bannerViewBottomRight = make(bannerBottomR, BannerSize::Standard, BannerPosition::BottomRight);
  // Only this large slot takes its size from the content fields; the other three are fixed at 280
  // by 250.
  bannerViewTopLeftLarge =
      make(bannerTopL, BannerSize::Custom, BannerPosition::TopLeft, largeBannerWidth, largeBannerHeight);
  bannerViewTopRightLarge = make(bannerTopR, BannerSize::Custom, BannerPosition::TopRight, 280, 250);
  bannerViewBottomLeftLarge = make(bannerBottomL, BannerSize::Custom, BannerPosition::BottomLeft, 280, 250);
  bannerViewBottomRightLarge = make(bannerBottomR, BannerSize::Custom, BannerPosition::BottomRight, 280, 250);
  p.createInterstitial(w, interstitialID);
  p.loadInterstitial();
}

void AdsManager::InitializeVideoAds() {
  if (!provider_->videoInitialised()) provider_->initialiseVideo(world(), videoGameId, false);
}

void AdsManager::RequestInterstitial() { provider_->loadInterstitial(); }

void AdsManager::record(const char* call) {
  if (provider_) provider_->record(world(), call);
}

// A loaded interstitial is left for later when a video is shown. Without a ready video the
// provider is given two names, GamePlay and then ShowInterstitial.
void AdsManager::GamePlay() {
  record("GamePlay");
  if (!provider_) return;
  if (provider_->videoReady()) {
    provider_->showVideo(world());
  } else {
    ShowInterstitial();
  }
}

void AdsManager::Exit() {
  record("Exit");
  if (provider_ && provider_->videoReady()) provider_->showVideo(world());
}

void AdsManager::ShowVideoAd() {
  record("ShowVideoAd");
  if (provider_ && provider_->videoReady()) provider_->showVideo(world());
}

void AdsManager::ShowInterstitial() {
  record("ShowInterstitial");
  if (!provider_) return;
  if (provider_->interstitialLoaded()) provider_->showInterstitial(world());
  // A new interstitial is asked for whether or not one was shown.
  RequestInterstitial();
  // After a shown ad the first request starts the 1 second load and this one is only counted; with
  // an ad still loading both are only counted.
  RequestInterstitial();
}

// Afterwards interstitial requests are ignored, since only InitializeBannerAds creates one;
// GamePlay can then show nothing but videos.
void AdsManager::DestroyInterstitial() {
  record("DestroyInterstitial");
  if (provider_) provider_->destroyInterstitial(world());
}

// Before start the slot ids are 0: the call is recorded, but the provider ignores it and does not
// remember it.
void AdsManager::show(const char* call, AdProvider::Banner banner) {
  record(call);
  if (provider_) provider_->showBanner(world(), banner);
}

void AdsManager::hide(const char* call, AdProvider::Banner banner) {
  record(call);
  if (provider_) provider_->hideBanner(world(), banner);
}

void AdsManager::showBanner(BannerSlot slot) {
  switch (slot) {
    case BannerSlot::Smart: ShowBannerSmart(); break;
    case BannerSlot::TopLeft: ShowBannerTopLeft(); break;
    case BannerSlot::TopRight: ShowBannerTopRight(); break;
    case BannerSlot::BottomLeft: ShowBannerBottomLeft(); break;
    case BannerSlot::BottomRight: ShowBannerBottomRight(); break;
    case BannerSlot::TopLeftLarge: ShowBannerTopLeftLarge(); break;
    case BannerSlot::TopRightLarge: ShowBannerTopRightLarge(); break;
    case BannerSlot::BottomLeftLarge: ShowBannerBottomLeftLarge(); break;
    case BannerSlot::BottomRightLarge: ShowBannerBottomRightLarge(); break;
  }
}

void AdsManager::hideBanner(BannerSlot slot) {
  switch (slot) {
    case BannerSlot::Smart: HideBannerSmart(); break;
    case BannerSlot::TopLeft: HideBannerTopLeft(); break;
    case BannerSlot::TopRight: HideBannerTopRight(); break;
    case BannerSlot::BottomLeft: HideBannerBottomLeft(); break;
    case BannerSlot::BottomRight: HideBannerBottomRight(); break;
    case BannerSlot::TopLeftLarge: HideBannerTopLeftLarge(); break;
    case BannerSlot::TopRightLarge: HideBannerTopRightLarge(); break;
    case BannerSlot::BottomLeftLarge: HideBannerBottomLeftLarge(); break;
    case BannerSlot::BottomRightLarge: HideBannerBottomRightLarge(); break;
  }
}

void menu_scene_ads::start() {
  AdFacade& ads = AdFacade::current();
  ads.showBanner(BannerSlot::BottomRight);
  ads.showBanner(BannerSlot::BottomLeft);
}

void menu_scene_ads::onDestroy() {
  // Asked for again rather than kept from start, because the manager may have gone in the
  // meantime; the silent facade can then take the calls.
  AdFacade& ads = AdFacade::current();
  ads.hideBanner(BannerSlot::BottomRight);
  ads.hideBanner(BannerSlot::BottomLeft);
}

// A slot is on or off, not counted: if two objects show it, the first to be disabled takes it down
// for both.
void MediumAddsScrip::onEnable() { AdFacade::current().showBanner(BannerSlot::TopLeftLarge); }
void MediumAddsScrip::onDisable() { AdFacade::current().hideBanner(BannerSlot::TopLeftLarge); }

void DemoScript::ShowInterstitial() { AdFacade::current().showInterstitial(); }
void DemoScript::ShowBanner() { AdFacade::current().showBanner(BannerSlot::TopLeft); }
void DemoScript::ShowBannerLarge() { AdFacade::current().showBanner(BannerSlot::TopRightLarge); }
void DemoScript::HideBanner() { AdFacade::current().hideBanner(BannerSlot::TopLeft); }
void DemoScript::HideBannerLarge() { AdFacade::current().hideBanner(BannerSlot::TopRightLarge); }

// These strings are the names content uses for the type, its fields and its operations, so
// renaming one breaks content that mentions it. start reads the three fields once, so later
// changes have no effect on the slots.
SNIPER_BIND(AdsManager) {
  bind<AdsManager>("AdsManager")
      .field("isTest", &AdsManager::isTest)
      .field("largeBannerWidth", &AdsManager::largeBannerWidth)
      .field("largeBannerHeight", &AdsManager::largeBannerHeight)
      .op("GamePlay", &AdsManager::GamePlay)
      .op("Exit", &AdsManager::Exit)
      .op("ShowVideoAd", &AdsManager::ShowVideoAd)
      .op("ShowInterstitial", &AdsManager::ShowInterstitial)
      .op("DestroyInterstitial", &AdsManager::DestroyInterstitial)
      .op("ShowBannerSmart", &AdsManager::ShowBannerSmart)
      .op("HideBannerSmart", &AdsManager::HideBannerSmart)
      .op("ShowBannerTopLeft", &AdsManager::ShowBannerTopLeft)
      .op("HideBannerTopLeft", &AdsManager::HideBannerTopLeft)
      .op("ShowBannerTopRight", &AdsManager::ShowBannerTopRight)
      .op("HideBannerTopRight", &AdsManager::HideBannerTopRight)
      .op("ShowBannerBottomLeft", &AdsManager::ShowBannerBottomLeft)
      .op("HideBannerBottomLeft", &AdsManager::HideBannerBottomLeft)
      .op("ShowBannerBottomRight", &AdsManager::ShowBannerBottomRight)
      .op("HideBannerBottomRight", &AdsManager::HideBannerBottomRight)
      .op("ShowBannerTopLeftLarge", &AdsManager::ShowBannerTopLeftLarge)
      .op("HideBannerTopLeftLarge", &AdsManager::HideBannerTopLeftLarge)
      .op("ShowBannerTopRightLarge", &AdsManager::ShowBannerTopRightLarge)
      .op("HideBannerTopRightLarge", &AdsManager::HideBannerTopRightLarge)
      .op("ShowBannerBottomLeftLarge", &AdsManager::ShowBannerBottomLeftLarge)
      .op("HideBannerBottomLeftLarge", &AdsManager::HideBannerBottomLeftLarge)
      .op("ShowBannerBottomRightLarge", &AdsManager::ShowBannerBottomRightLarge)
      .op("HideBannerBottomRightLarge", &AdsManager::HideBannerBottomRightLarge);
}

SNIPER_BIND(menu_scene_ads) { bind<menu_scene_ads>("menu_scene_ads"); }
SNIPER_BIND(MediumAddsScrip) { bind<MediumAddsScrip>("MediumAddsScrip"); }

SNIPER_BIND(DemoScript) {
  bind<DemoScript>("DemoScript")
      .op("ShowInterstitial", &DemoScript::ShowInterstitial)
      .op("ShowBanner", &DemoScript::ShowBanner)
      .op("ShowBannerLarge", &DemoScript::ShowBannerLarge)
      .op("HideBanner", &DemoScript::HideBanner)
      .op("HideBannerLarge", &DemoScript::HideBannerLarge);
}

}  // namespace sniper
