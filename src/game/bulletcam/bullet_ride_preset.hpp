// The action-camera presets that ride behind the bullet and then turn to follow what it struck. They share their
// camera work and differ only in how deep and how long time slows at each moment of the flight.
#pragma once

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

class BulletRidePreset : public AS_ActionPreset {
 public:
  void Shoot(GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;
  void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) override;

 protected:
  struct Pace {
    float firstActionSeconds;        // the takeover when a target first comes into the bullet's path
    float firstScale, firstSeconds;  // and its slow motion (held, then easing back)
    float aheadScale, aheadSeconds;  // the slow motion while the target is ahead of the bullet
    float hitScale, hitSeconds;      // the slow motion of the hit
    bool hitHalvesTowardsScale;      // the hit's slow motion halves its distance per frame (else it is held)
  };
  explicit BulletRidePreset(Pace pace) : pace_(pace) {}

 private:
  Pace pace_;
};

}  // namespace sniper
