// The aim's easings were tuned as fractions of the remaining gap covered in each frame at 60 frames per second.
// These helpers give the fraction for a frame of any length, so a drag turns the view by the same amount along the
// same curve whether the game runs at 30, 60 or 144 frames per second; at 1/60 s they give the tuned fraction
// exactly.
#pragma once

#include <algorithm>
#include <cmath>

namespace sniper::look {

inline constexpr float kTunedFrameRate = 60;

// The share of the gap an easing that covers `perFrameAt60` of it each 1/60 s covers in `seconds`.
inline float easedShare(float perFrameAt60, float seconds) {
  const float keep = std::clamp(1.0f - perFrameAt60, 0.0f, 1.0f);
  if (seconds <= 0) return 0;
  const float frames = seconds * kTunedFrameRate;
  if (std::abs(frames - 1.0f) < 1e-4f) return std::clamp(perFrameAt60, 0.0f, 1.0f);
  return 1.0f - std::pow(keep, seconds * kTunedFrameRate);
}

}  // namespace sniper::look
