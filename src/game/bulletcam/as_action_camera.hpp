// The bullet-time camera on the scene object "AS_ActionCamera": it hands every new bullet one of its presets, and
// the presets turn the bullet's flight events into camera work. This part holds what a bullet and the base preset
// reach: the preset list and its choice, the target state the presets set (watched and followed objects, whether
// the current bullet hit a target) and the time-scale target.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class AS_ActionPreset;

class AS_ActionCamera : public Component {
 public:
  std::vector<Ref<AS_ActionPreset>> ActionPresets;  // the presets a bullet may get
  Ref<GameObject> ObjectLookAt;                     // object looked at
  Ref<GameObject> ObjectFollowing;                  // object the camera is placed behind
  int PresetIndex = 0;                              // preset to hand out; -1: a random one each shot
  bool InAction = false;                            // the camera has taken over the view
  bool HitTarget = false;                           // the current bullet has hit a target with a hit receiver
  bool Follow = false;                              // follow whatever is looked at
  float LengthOffset = 0;                           // extra distance from the followed object, metres
  Vec3 LookAtOffset{0};                             // added to the look-at point, metres

  // The preset for a new bullet, or null when the list is empty (or the chosen entry is gone).
  AS_ActionPreset* GetPresets();
  // Ends the takeover: nothing watched or followed, no target hit. The time-scale target is left alone.
  void ClearTarget();
  // Sets the time scale the camera eases towards.
  void TimeSet(float scale);
  float timeScaleTarget() const { return timeScaleTarget_; }

 private:
  float timeScaleTarget_ = 1;
};

}  // namespace sniper
