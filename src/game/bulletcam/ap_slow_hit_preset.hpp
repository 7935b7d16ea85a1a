// An action-camera preset that watches the bullet from the target: while a target is ahead the camera follows
// the target and looks back at the bullet at time scale 0.08, and the hit holds at 0.1 for 3 s. It writes the
// target's name to the console as it goes.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class AP_SlowHitPreset : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
};

}  // namespace sniper
