#include "game/state/loading_new.hpp"

#include "game/ads/ad_facade.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_fill.hpp"

namespace sniper {

// A level whose scene is not built yet opens at once on its notice, and a number with nothing to load hands back at
// once: neither has a full-screen ad before it.
bool LoadingNew::adsBefore(const CampaignLevel* level) { return level && level->built; }

void LoadingNew::start() {
  if (adsBefore(campaignLevel(world().prefs().getInt(saved::kNewLevels)))) AdFacade::current().showInterstitial();
}

void LoadingNew::onEnable() { handedBack_ = false; }

void LoadingNew::update() {
  if (!campaignLevel(world().prefs().getInt(saved::kNewLevels))) {
    // Once per showing: the bound way back hides this screen.
    if (!handedBack_) {
      handedBack_ = true;
      currentamount = 0;
      setFill(loadingbar, 0);
      for (const OpBinding& call : nothingToLoad) call.invoke();
    }
    return;
  }
  if (currentamount < 100) {
    currentamount += speed * world().deltaTime();
  } else {
    world().loadScene(campaignBuildIndex(world().prefs().getInt(saved::kNewLevels)));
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
      .field("speed", &LoadingNew::speed)
      .field("nothingToLoad", &LoadingNew::nothingToLoad);
}

}  // namespace sniper
