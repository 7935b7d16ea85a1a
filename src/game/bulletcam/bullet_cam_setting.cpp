/*
 * Reads and writes the saved bullet-camera mode and fits slow-motion scales and durations to it.
 * Only Short changes the numbers: Off passes them through like Full, so callers have to test for
 * Off themselves.
 */
#include "game/bulletcam/bullet_cam_setting.hpp"

#include <algorithm>

#include "platform/core/world.hpp"

namespace sniper {

BulletCamMode bulletCamMode(World& world) {
  switch (world.prefs().getInt(saved::kBulletCamera)) {
    case saved::kBulletCameraShort: return BulletCamMode::Short;
    case saved::kBulletCameraOff: return BulletCamMode::Off;
    default: return BulletCamMode::Full;
  }
}

void setBulletCamMode(World& world, BulletCamMode mode) {
  world.prefs().setInt(saved::kBulletCamera, static_cast<int>(mode));
}

BulletCamMode nextBulletCamMode(BulletCamMode mode) {
  switch (mode) {
    case BulletCamMode::Full: return BulletCamMode::Short;
    case BulletCamMode::Short: return BulletCamMode::Off;
    case BulletCamMode::Off: break;
  }
  return BulletCamMode::Full;
}

std::string bulletCamModeName(BulletCamMode mode) {
  switch (mode) {
    case BulletCamMode::Full: return "FULL";
    case BulletCamMode::Short: return "SHORT";
    case BulletCamMode::Off: break;
  }
  return "OFF";
}

float bulletTimeScale(BulletCamMode mode, float scale) {
  // Normal speed or faster is left alone. In Short, 0.02 becomes 0.06, while 0.5 stops at 1.
  if (mode != BulletCamMode::Short || scale >= 1) return scale;
  return std::min(1.0f, scale * kShortBulletTimePace);
}

float bulletRealSeconds(BulletCamMode mode, float seconds) {
  return mode == BulletCamMode::Short ? seconds / kShortBulletTimePace : seconds;
}

float bulletGameSeconds(BulletCamMode mode, float seconds, float scale) {
  // A scale of zero would divide by zero below, so the wait is returned unchanged.
  if (mode != BulletCamMode::Short || !(scale > 0)) return seconds;
  // Real time of the wait in a full bullet time is seconds / scale; a third of that at the raised scale.
  return seconds * bulletTimeScale(mode, scale) / (scale * kShortBulletTimePace);
}

}  // namespace sniper
