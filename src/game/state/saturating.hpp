// Adding to the counts and balances kept in the saved-settings store. The store holds 32-bit values that nothing
// validates (a hand-edited file, a script, years of replays), so a sum that would not fit stops at the nearest
// limit instead of wrapping to the other end: a rich player stays rich.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sniper {

constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace sniper
