// A finger on the screen as game code sees it in one frame, and the names scripts use for its phases.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.hpp"

namespace sniper {

// Where a touch is in its life, as seen in one frame:
//   Began       the frame it landed
//   Moved       a later frame in which its position changed
//   Stationary  a later frame in which it did not move
//   Ended       the frame it lifted (Canceled: the system took it away, e.g. the window lost focus)
// The frame after Ended or Canceled the touch is no longer listed.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;      // small number, stable while the finger is down; the lowest free one when it lands
  Vec2 position{};       // pixels, origin bottom left, y up
  Vec2 deltaPosition{};  // pixels moved since the previous frame; (0, 0) in the Began frame
  float deltaTime = 0;   // real seconds since this touch last changed position (0 in the Began frame)
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // 2 for the second quick tap at about the same place, and so on
};

// "began", "moved", "stationary", "ended", "canceled" (or "cancelled"), any case; nullopt for anything else.
std::optional<TouchPhase> touchPhaseFromName(std::string_view name);
// The lower-case name of a phase ("canceled" for Canceled).
std::string_view touchPhaseName(TouchPhase phase);

}  // namespace sniper
