// The rifles of the mission menu's shop: each rifle's selection index (GunHanddle.gunnumber), the saved key written
// when it is bought and its price in "totalcash". Rifle 0 is always owned and has no key.
#pragma once

#include <array>
#include <string_view>

namespace sniper {

struct RiflePrice {
  int gunnumber;
  std::string_view unlockKey;
  int price;
};

inline constexpr std::array<RiflePrice, 5> kRiflePrices = {{
    {1, "unlockgun1", 3000},
    {2, "unlockgun2", 7000},
    {3, "unlockgun3", 12000},
    {4, "unlockgun4", 22000},
    {5, "unlockgun5", 35000},
}};

}  // namespace sniper
