// An action-camera preset that rides behind the bullet: on a target ahead it takes the view and slows time to
// 0.05, and on the hit it turns to follow the struck target for 5 s.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class AP_BulletFollowPreset : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
};

}  // namespace sniper
