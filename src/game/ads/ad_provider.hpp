// What the ad facade needs from an ad service: a banner and interstitial service and a video-ad service, as a
// phone's ad SDKs offer them. The bookkeeping every service shares lives here: loads complete after a short, fixed
// delay of real time (so "not loaded yet" is a real state in every run), an interstitial that was shown must be
// loaded again, and a video ad is ready a while after the video service starts and again after each one shown.
// What a service does with a shown banner or ad is up to the kind: the silent one writes it in the game's log, the
// local one draws the game's own house ads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sniper {

class World;

enum class BannerSize { Standard, Smart, Custom };
enum class BannerPosition { Top, TopLeft, TopRight, BottomLeft, BottomRight };

class AdProvider {
 public:
  // Real seconds from a request to a loaded ad, and from the video service's start (or its last shown ad) to a
  // ready video ad.
  static constexpr float kBannerLoadSeconds = 0.5f;
  static constexpr float kInterstitialLoadSeconds = 1.0f;
  static constexpr float kVideoReadySeconds = 3.0f;

  using Banner = int;  // a banner view, 0 for none
  struct BannerView {
    std::string unit;
    BannerSize size = BannerSize::Standard;
    int width = 0, height = 0;  // custom size only
    BannerPosition position = BannerPosition::Top;
    float loadingFor = -1;  // real seconds left until loaded; negative when no load is pending
    bool loaded = false;
    bool shown = false;
  };

  virtual ~AdProvider() = default;

  // Banner and interstitial service.
  void initialise(World& world, std::string_view appId);
  Banner createBanner(World& world, std::string_view unit, BannerSize size, BannerPosition position, int width = 0,
                      int height = 0);
  void loadBanner(Banner banner);
  void showBanner(World& world, Banner banner);
  void hideBanner(World& world, Banner banner);
  void createInterstitial(World& world, std::string_view unit);
  void loadInterstitial();
  bool interstitialLoaded() const { return interstitial_.exists && interstitial_.loaded; }
  void showInterstitial(World& world);
  void destroyInterstitial(World& world);

  // Video-ad service.
  bool videoInitialised() const { return videoInitialised_; }
  void initialiseVideo(World& world, std::string_view gameId, bool testMode);
  bool videoReady() const { return videoInitialised_ && videoReadyIn_ <= 0; }
  void showVideo(World& world);
  // A full-screen ad is up now (only a kind that draws its ads has one).
  virtual bool coversScreen() const { return false; }

  // Advances pending loads by a frame of real time.
  void update(World& world, float realSeconds);

  // The facade names each call it takes here, before it acts on it.
  virtual void record(World& world, std::string_view call) = 0;

  // Read-outs for tests and the dump.
  const BannerView* banner(Banner banner) const;
  int bannerCount() const { return static_cast<int>(banners_.size()); }
  int initialiseCount() const { return initialiseCount_; }
  int interstitialRequests() const { return interstitial_.requests; }
  int interstitialsShown() const { return interstitialsShown_; }
  int videosShown() const { return videosShown_; }
  const std::string& interstitialUnit() const { return interstitial_.unit; }
  const std::string& videoGameId() const { return videoGameId_; }

 protected:
  // What the kind does when a banner appears or goes, or a full-screen ad is shown.
  virtual void bannerShown(World& world, Banner banner, const BannerView& view) = 0;
  virtual void bannerHidden(World& world, Banner banner) = 0;
  virtual void fullScreenAd(World& world, bool video) = 0;
  virtual void frame(World& /*world*/, float /*realSeconds*/) {}

 private:
  struct Interstitial {
    bool exists = false;
    std::string unit;
    float loadingFor = -1;
    bool loaded = false;
    int requests = 0;
  };
  BannerView* view(Banner banner);

  std::vector<BannerView> banners_;
  Interstitial interstitial_;
  bool videoInitialised_ = false;
  float videoReadyIn_ = 0;
  std::string videoGameId_;
  int initialiseCount_ = 0;
  int interstitialsShown_ = 0;
  int videosShown_ = 0;
};

// Writes every facade call in the game's log ("ADS: ShowBannerTopLeft") and shows nothing: headless runs and tests.
class SilentAdProvider : public AdProvider {
 public:
  void record(World& world, std::string_view call) override;

 protected:
  void bannerShown(World&, Banner, const BannerView&) override {}
  void bannerHidden(World&, Banner) override {}
  void fullScreenAd(World&, bool) override {}
};

// Makes the service of a new facade. The program installs the kind its platform uses (a window gets the local house
// ads, a headless run the silent one); without one, facades use the silent kind.
using AdProviderFactory = std::unique_ptr<AdProvider> (*)();
void setAdProviderFactory(AdProviderFactory factory);
std::unique_ptr<AdProvider> makeAdProvider();

}  // namespace sniper
