/*
 * Links a bullet's flight to the action camera found at start. TargetHited records a hit in the
 * camera's HitTarget, and OnBulletDestroy reads it to tell a hit from a miss.
 */
#include "game/bulletcam/as_action_preset.hpp"

#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void AS_ActionPreset::start() { Initialize(); }

void AS_ActionPreset::Initialize() { ActionCam = world().findObjectOfType<AS_ActionCamera>(); }

// The empty callbacks let a subclass override just the events it needs.
void AS_ActionPreset::Shoot(GameObject&) {}

void AS_ActionPreset::FirstDetected(AS_Bullet&, AS_BulletHiter&, Vec3) {}

void AS_ActionPreset::TargetDetected(AS_Bullet&, AS_BulletHiter&, Vec3) {}

void AS_ActionPreset::TargetHited(AS_Bullet&, AS_BulletHiter&, Vec3) {
  if (AS_ActionCamera* cam = ActionCam.get()) cam->HitTarget = true;
}

void AS_ActionPreset::OnBulletDestroy() {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam || cam->HitTarget) return;
  // A miss ends the bullet time at once instead of waiting for the takeover to run out.
  cam->ClearTarget();
  // A separate step, since ClearTarget does not touch the time scale and slow motion would
  // otherwise go on.
  cam->TimeSet(1);
}

SNIPER_BIND(AS_ActionPreset) {
  bind<AS_ActionPreset>("AS_ActionPreset")
      .field("ActionCam", &AS_ActionPreset::ActionCam)
      .op("Initialize", &AS_ActionPreset::Initialize)
      .op("OnBulletDestroy", &AS_ActionPreset::OnBulletDestroy);
}

}  // namespace sniper
