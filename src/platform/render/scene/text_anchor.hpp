// Where text sits in its rectangle or around its anchor point, shared by the GUI Text widget, the immediate-mode
// labels and the world-space TextMesh. Content spells the
// values by name ("UpperLeft" .. "LowerRight", "MiddleCenter" for centred both ways).
#pragma once

#include "platform/core/field_traits.hpp"
#include "platform/render/world_types.hpp"

namespace sniper {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};

// The renderer lists its alignments in the same order.
inline render::TextAlign toTextAlign(TextAnchor a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i <= 8 ? static_cast<render::TextAlign>(i) : render::TextAlign::UpperLeft;
}

}  // namespace sniper
