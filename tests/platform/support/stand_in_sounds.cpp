// Plain stand-ins, under the game's names, for the few sounds engine tests ask for: the engine tests must not depend
// on the game's recipes, only on there being a clip of about that length by that name.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth.hpp"

namespace sniper::test {
namespace {

// A steady tone of a whole number of cycles (so it loops cleanly), faded at both ends when it does not loop.
std::vector<float> tone(double seconds, double hz, bool loops) {
  const auto n = static_cast<std::size_t>(seconds * 44100.0);
  const double cycles = std::round(hz * seconds);
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    float env = 0.5f;
    if (!loops) env *= static_cast<float>(std::min({1.0, t * 50.0, (1.0 - t) * 50.0}));
    s[i] = env * static_cast<float>(std::sin(6.283185307179586 * cycles * t));
  }
  return s;
}

[[maybe_unused]] const bool kRegistered = [] {
  registerSynthClip("shot_rifle0", 1, false, [] { return tone(0.8, 180, false); });
  registerSynthClip("bolt_start", 1, false, [] { return tone(0.4, 900, false); });
  registerSynthClip("click", 1, false, [] { return tone(0.07, 2000, false); });
  registerSynthClip("music_level", 1, true, [] { return tone(4.0, 220, true); });
  registerSynthClip("siren_loop", 1, true, [] { return tone(2.0, 700, true); });
  return true;
}();

}  // namespace
}  // namespace sniper::test
