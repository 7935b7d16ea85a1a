/*
 * Keeps the state of the banners, one interstitial and one video ad for a service kind, which
 * supplies only what appears on screen. Requests set a countdown, update runs it down in real
 * time, and the kind is called when an ad becomes visible or goes. A banner needs both a finished
 * load and a show request, in whichever order they come. The factory at the end decides which kind
 * a new facade gets.
 */
#include "game/ads/ad_provider.hpp"

#include "platform/core/world.hpp"

namespace sniper {

void AdProvider::initialise(World&, std::string_view) { ++initialiseCount_; }

AdProvider::Banner AdProvider::createBanner(World&, std::string_view unit, BannerSize size, BannerPosition position,
                                            int width, int height) {
  BannerView v;
  v.unit = std::string(unit);
  v.size = size;
  v.position = position;
  if (size == BannerSize::Custom) {
    v.width = width;
    v.height = height;
  }
  banners_.push_back(std::move(v));
  return static_cast<Banner>(banners_.size());
}

// Ids are positions plus one, so 1 is banners_[0], and 0 or an id past the end gives null. The
// pointer holds only until the next createBanner, which may move the vector's elements.
AdProvider::BannerView* AdProvider::view(Banner banner) {
  if (banner < 1 || banner > static_cast<int>(banners_.size())) return nullptr;
  return &banners_[static_cast<size_t>(banner - 1)];
}

const AdProvider::BannerView* AdProvider::banner(Banner banner) const {
  return const_cast<AdProvider*>(this)->view(banner);
}

void AdProvider::loadBanner(Banner banner) {
  BannerView* v = view(banner);
  if (v && !v->loaded && v->loadingFor < 0) v->loadingFor = kBannerLoadSeconds;
}

void AdProvider::showBanner(World& world, Banner banner) {
  BannerView* v = view(banner);
  if (!v || v->shown) return;
  v->shown = true;
  // A banner shown before its ad arrived appears when the load completes.
  if (v->loaded) bannerShown(world, banner, *v);
}

void AdProvider::hideBanner(World& world, Banner banner) {
  BannerView* v = view(banner);
  if (!v || !v->shown) return;
  v->shown = false;
  if (v->loaded) bannerHidden(world, banner);
}

void AdProvider::createInterstitial(World&, std::string_view unit) {
  // Starts afresh with nothing loaded or pending, but carries the request count over.
  interstitial_ = Interstitial{true, std::string(unit), -1, false, interstitial_.requests};
}

void AdProvider::loadInterstitial() {
  if (!interstitial_.exists) return;
  ++interstitial_.requests;
  // A request while one is under way, or with an ad waiting, changes nothing.
  if (!interstitial_.loaded && interstitial_.loadingFor < 0) interstitial_.loadingFor = kInterstitialLoadSeconds;
}

void AdProvider::showInterstitial(World& world) {
  if (!interstitialLoaded()) return;
  interstitial_.loaded = false;  // an interstitial is shown once
  ++interstitialsShown_;
  fullScreenAd(world, false);
}

void AdProvider::destroyInterstitial(World&) {
  interstitial_ = Interstitial{false, {}, -1, false, interstitial_.requests};
}

void AdProvider::initialiseVideo(World&, std::string_view gameId, bool) {
  videoInitialised_ = true;
  videoGameId_ = std::string(gameId);
  videoReadyIn_ = kVideoReadySeconds;
}

void AdProvider::showVideo(World& world) {
  if (!videoReady()) return;
  ++videosShown_;
  // Starts the wait again, so videoReady is false for the next 3 seconds of update time.
  videoReadyIn_ = kVideoReadySeconds;
  fullScreenAd(world, true);
}

void AdProvider::update(World& world, float realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  for (size_t i = 0; i < banners_.size(); ++i) {
    BannerView& v = banners_[i];
    if (v.loadingFor < 0) continue;
    v.loadingFor -= realSeconds;
    if (v.loadingFor > 0) continue;
    // -1 marks that no load is pending; a leftover of exactly 0 would be taken as a load still
    // under way.
    v.loadingFor = -1;
    v.loaded = true;
    if (v.shown) bannerShown(world, static_cast<Banner>(i + 1), v);
  }
  if (interstitial_.loadingFor >= 0) {
    // With frames of 0.4 s the 1 s load goes 0.6, 0.2, -0.2 and completes on the third.
    interstitial_.loadingFor -= realSeconds;
    if (interstitial_.loadingFor <= 0) {
      interstitial_.loadingFor = -1;
      interstitial_.loaded = true;
    }
  }
  if (videoInitialised_ && videoReadyIn_ > 0) videoReadyIn_ -= realSeconds;
  frame(world, realSeconds);
}

void SilentAdProvider::record(World& world, std::string_view call) { world.log("ADS: " + std::string(call)); }

namespace {

std::unique_ptr<AdProvider> makeSilent() { return std::make_unique<SilentAdProvider>(); }
AdProviderFactory factory = makeSilent;

}  // namespace

// Null brings the silent kind back; a provider already made is unaffected.
void setAdProviderFactory(AdProviderFactory f) { factory = f ? f : makeSilent; }

std::unique_ptr<AdProvider> makeAdProvider() { return factory(); }

}  // namespace sniper
