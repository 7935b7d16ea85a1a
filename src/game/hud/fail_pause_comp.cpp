#include "game/hud/fail_pause_comp.hpp"

#include "game/ads/ad_facade.hpp"

namespace sniper {

void FAilPauseComp::onEnable() {
  AdFacade& ads = AdFacade::current();
  ads.gamePlay();
  ads.showBanner(BannerSlot::TopLeft);
  ads.showBanner(BannerSlot::TopRight);
  ads.showBanner(BannerSlot::BottomLeftLarge);
}

void FAilPauseComp::onDisable() {
  AdFacade& ads = AdFacade::current();
  ads.hideBanner(BannerSlot::TopLeft);
  ads.hideBanner(BannerSlot::TopRight);
  ads.hideBanner(BannerSlot::BottomLeftLarge);
}

SNIPER_BIND(FAilPauseComp) { bind<FAilPauseComp>("FAilPauseComp"); }

}  // namespace sniper
