#include "game/state/loading_new.hpp"

#include "game/ads/ad_facade.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_fill.hpp"

namespace sniper {

// A level whose scene is not built yet opens at once on its notice, with no full-screen ad before it.
void LoadingNew::start() {
  const CampaignLevel* level = campaignLevel(world().prefs().getInt(saved::kNewLevels));
  if (!level || level->built) AdFacade::current().showInterstitial();
}

void LoadingNew::update() {
  if (currentamount < 100) {
    currentamount += speed * world().deltaTime();
  } else {
    // A campaign level number outside the table loads nothing and the screen stays.
    const int index = campaignBuildIndex(world().prefs().getInt(saved::kNewLevels));
    if (index >= 0) world().loadScene(index);
  }
  setFill(loadingbar, currentamount / 100);
}

// The loading screen takes down the bottom banners that the menu put up.
void LoadingNew::onDisable() {
  AdFacade& ads = AdFacade::current();
  ads.hideBanner(BannerSlot::BottomRight);
  ads.hideBanner(BannerSlot::BottomLeft);
}

SNIPER_BIND(LoadingNew) {
  bind<LoadingNew>("LoadingNew")
      .field("loadingbar", &LoadingNew::loadingbar)
      .field("currentamount", &LoadingNew::currentamount)
      .field("speed", &LoadingNew::speed);
}

}  // namespace sniper
