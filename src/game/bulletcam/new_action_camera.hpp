// The deepest of the action-camera presets: it rides behind the bullet at time scale 0.015 while a target is
// ahead, then follows the struck target while time eases down to 0.01 for 5.2 s.
#pragma once

#include "game/bulletcam/bullet_ride_preset.hpp"

namespace sniper {

class NewActionCamera : public BulletRidePreset {
 public:
  NewActionCamera();
};

}  // namespace sniper
