// The rifles of the mission menu's shop: each rifle's selection index (GunHanddle.gunnumber), the saved key written
// when it is bought and its price in "totalcash". Rifle 0 is always owned and has no key. The one price list: the
// shop charges it and certify's start states are bought from it.
#pragma once

#include <array>
#include <string_view>

#include "game/state/saved_keys.hpp"

namespace sniper {

struct RiflePrice {
  int gunnumber;
  std::string_view unlockKey;
  int price;
};

inline constexpr std::array<RiflePrice, 5> kRiflePrices = {{
    {1, saved::kUnlockGun[1], 3000},
    {2, saved::kUnlockGun[2], 7000},
    {3, saved::kUnlockGun[3], 12000},
    {4, saved::kUnlockGun[4], 22000},
    {5, saved::kUnlockGun[5], 35000},
}};

// The rifle with this selection index that is for sale; null for rifle 0 and for indices out of range.
constexpr const RiflePrice* riflePrice(int gunnumber) {
  for (const RiflePrice& r : kRiflePrices) {
    if (r.gunnumber == gunnumber) return &r;
  }
  return nullptr;
}

}  // namespace sniper
