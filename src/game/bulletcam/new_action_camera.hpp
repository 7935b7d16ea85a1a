// The deepest of the action-camera presets: it rides behind the bullet at time scale 0.015 while a target is
// ahead, then follows the struck target while time eases down to 0.01 for 5.2 s.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class NewActionCamera : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
};

}  // namespace sniper
