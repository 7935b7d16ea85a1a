/*
 * Looks up the facade afresh on each call and ends at a do-nothing object, so callers need no null
 * check.
 */
#include "game/ads/ad_facade.hpp"

#include "game/ads/ads_manager.hpp"

namespace sniper {
namespace {

AdFacade silent;
AdFacade* installed = nullptr;

}  // namespace

AdFacade& AdFacade::current() {
  if (installed) return *installed;
  if (AdsManager* registered = AdsManager::_instance.get()) return *registered;
  return silent;
}

void AdFacade::install(AdFacade* facade) { installed = facade; }

}  // namespace sniper
