// An action-camera preset that slows the approach: it rides beside the bullet at time scale 0.08 while a target
// is ahead, and holds the hit at 0.1 for 3 s.
#pragma once

#include "game/bulletcam/beside_bullet_preset.hpp"

namespace sniper {

class AP_HitSlowPreset : public BesideBulletPreset {
 public:
  AP_HitSlowPreset();
};

}  // namespace sniper
