/*
 * Holds the camera state that presets change and chooses the preset for a bullet. The presets
 * write the target fields directly, while ClearTarget and TimeSet are separate steps for ending a
 * takeover and changing its speed.
 */
#include "game/bulletcam/as_action_camera.hpp"

#include "game/bulletcam/as_action_preset.hpp"

namespace sniper {

AS_ActionPreset* AS_ActionCamera::GetPresets() {
  if (ActionPresets.empty()) return nullptr;
  const int count = static_cast<int>(ActionPresets.size());
  int index = world().random().range(0, count);
  // A valid PresetIndex overrides the random draw. With three presets, 1 picks the second, while
  // -1 or 7 keeps the random one.
  if (PresetIndex != -1 && PresetIndex >= 0 && PresetIndex < count) index = PresetIndex;
  return ActionPresets[static_cast<size_t>(index)].get();
}

void AS_ActionCamera::ClearTarget() {
  Follow = false;
  InAction = false;
  // Must be lowered here: while it is set, the base preset's OnBulletDestroy treats the bullet as
  // a hit and leaves the camera alone.
  HitTarget = false;
  LengthOffset = 0;
  ObjectFollowing = nullptr;
  ObjectLookAt = nullptr;
  LookAtOffset = Vec3(0);
}

void AS_ActionCamera::TimeSet(float scale) { timeScaleTarget_ = scale; }

SNIPER_BIND(AS_ActionCamera) {
  bind<AS_ActionCamera>("AS_ActionCamera")
      .field("ActionPresets", &AS_ActionCamera::ActionPresets)
      .field("ObjectLookAt", &AS_ActionCamera::ObjectLookAt)
      .field("ObjectFollowing", &AS_ActionCamera::ObjectFollowing)
      .field("PresetIndex", &AS_ActionCamera::PresetIndex)
      .field("InAction", &AS_ActionCamera::InAction)
      .field("HitTarget", &AS_ActionCamera::HitTarget)
      .field("Follow", &AS_ActionCamera::Follow)
      .field("LengthOffset", &AS_ActionCamera::LengthOffset)
      .field("LookAtOffset", &AS_ActionCamera::LookAtOffset)
      .op("ClearTarget", &AS_ActionCamera::ClearTarget)
      .op("TimeSet", &AS_ActionCamera::TimeSet);
}

}  // namespace sniper
