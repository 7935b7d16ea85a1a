// An action-camera preset that rides behind the bullet: on a target ahead it takes the view and slows time to
// 0.05, and on the hit it turns to follow the struck target for 5 s.
#pragma once

#include "game/bulletcam/bullet_ride_preset.hpp"

namespace sniper {

class AP_BulletFollowPreset : public BulletRidePreset {
 public:
  AP_BulletFollowPreset();
};

}  // namespace sniper
