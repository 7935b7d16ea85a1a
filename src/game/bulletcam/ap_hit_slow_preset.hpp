// An action-camera preset that slows the approach: it rides beside the bullet at time scale 0.08 while a target
// is ahead, and holds the hit at 0.1 for 3 s.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class AP_HitSlowPreset : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
};

}  // namespace sniper
