/*
 * Ties three banners and one delayed ad request to the panel being enabled; adIn_ is the countdown
 * that onEnable sets, update runs and onDisable cancels.
 */
#include "game/hud/fail_pause_comp.hpp"

#include "game/ads/ad_facade.hpp"

namespace sniper {

void FAilPauseComp::onEnable() {
  AdFacade& ads = AdFacade::current();
  ads.showBanner(BannerSlot::TopLeft);
  ads.showBanner(BannerSlot::TopRight);
  ads.showBanner(BannerSlot::BottomLeftLarge);
  adIn_ = kAdAfterSeconds;
}

// Real time: the pause panel stops the game's clock.
void FAilPauseComp::update() {
  if (adIn_ < 0) return;
  adIn_ -= world().time().unscaledDeltaTime;
  if (adIn_ <= 0) {
    // Negative again, so one showing makes one request: with frames of 0.5 s the fourth update
    // asks and the fifth returns at once.
    adIn_ = -1;
    AdFacade::current().gamePlay();
  }
}

void FAilPauseComp::onDisable() {
  adIn_ = -1;
  AdFacade& ads = AdFacade::current();
  ads.hideBanner(BannerSlot::TopLeft);
  ads.hideBanner(BannerSlot::TopRight);
  ads.hideBanner(BannerSlot::BottomLeftLarge);
}

SNIPER_BIND(FAilPauseComp) { bind<FAilPauseComp>("FAilPauseComp"); }

}  // namespace sniper
