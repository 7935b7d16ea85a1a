// An action-camera preset for a quick look at the impact: it watches the aim point from beside the bullet and
// takes the view only on the hit, for 3 s at time scale 0.2.
#pragma once

#include "game/bulletcam/beside_bullet_preset.hpp"

namespace sniper {

class AP_FastHit : public BesideBulletPreset {
 public:
  AP_FastHit();
};

}  // namespace sniper
