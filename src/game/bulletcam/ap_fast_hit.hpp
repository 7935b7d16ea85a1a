// An action-camera preset for a quick look at the impact: it watches the aim point from beside the bullet and
// takes the view only on the hit, for 3 s at time scale 0.2.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class AP_FastHit : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
};

}  // namespace sniper
