#include "game/ads/ad_facade.hpp"

namespace sniper {
namespace {

AdFacade silent;
AdFacade* installed = nullptr;

}  // namespace

AdFacade& AdFacade::current() { return installed ? *installed : silent; }

void AdFacade::install(AdFacade* facade) { installed = facade; }

}  // namespace sniper
