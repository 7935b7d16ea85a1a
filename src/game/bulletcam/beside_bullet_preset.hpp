// The action-camera presets that watch the flight from beside the bullet and take the view on the hit. They share
// their camera work and differ in what they do while a target is ahead (watch the aim point, or ride the bullet in
// slow motion) and in how deep time slows on the hit.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class BesideBulletPreset : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;

 protected:
  struct Pace {
    bool ridesAhead;                 // while a target is ahead: follow the bullet in slow motion (else watch the point)
    float aheadScale, aheadSeconds;  // that slow motion
    float aheadActionSeconds;        // and how long the camera takes the view for it
    float hitScale, hitSeconds;      // the slow motion of the hit
  };
  explicit BesideBulletPreset(Pace pace) : pace_(pace) {}

 private:
  Pace pace_;
};

}  // namespace sniper
