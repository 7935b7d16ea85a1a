// Phase names for scripts and logs; see touch.hpp.
#include "platform/input/touch.hpp"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace sniper {

namespace {

// Maps phase names to phases in both directions by scanning one small table, ignoring case when
// reading a name. Row order matters: the reverse lookup returns the first match, so "canceled"
// must stay above "cancelled".
constexpr std::array<std::pair<std::string_view, TouchPhase>, 6> kPhaseNames{{
    {"began", TouchPhase::Began},
    {"moved", TouchPhase::Moved},
    {"stationary", TouchPhase::Stationary},
    {"ended", TouchPhase::Ended},
    {"canceled", TouchPhase::Canceled},
    {"cancelled", TouchPhase::Canceled},
}};

}  // namespace

std::optional<TouchPhase> touchPhaseFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [text, phase] : kPhaseNames) {
    if (lower == text) return phase;
  }
  return std::nullopt;
}

std::string_view touchPhaseName(TouchPhase phase) {
  for (const auto& [text, p] : kPhaseNames) {
    if (p == phase) return text;
  }
  // Reached only by a value outside the enum, as the table covers each phase.
  return "began";
}

}  // namespace sniper
