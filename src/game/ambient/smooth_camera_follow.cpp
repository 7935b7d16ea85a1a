/*
 * Turns the object towards its target in lateUpdate, once start has stopped physics from rotating
 * the same body.
 */
#include "game/ambient/smooth_camera_follow.hpp"

#include "platform/physics/physics_components.hpp"

namespace sniper {

void SmoothCameraFollow::start() {
  if (auto* body = getComponent<Rigidbody>()) body->freezeRotation = true;
}

void SmoothCameraFollow::lateUpdate() {
  const GameObject* aim = target.get();
  // With no target to resolve, the object keeps its current rotation.
  if (!aim) return;
  Transform& self = transform();
  if (smooth) {
    const Quat wanted = lookRotation(aim->transform().position() - self.position());
    // At damping 6, a 0.02 s frame covers 12% of the remaining angle, so the turn slows as it
    // closes in.
    self.setRotation(slerp(self.rotation(), wanted, damping * world().deltaTime()));
  } else {
    self.lookAt(aim->transform());
  }
}

SNIPER_BIND(SmoothCameraFollow) {
  bind<SmoothCameraFollow>("SmoothCameraFollow")
      .field("target", &SmoothCameraFollow::target)
      .field("damping", &SmoothCameraFollow::damping)
      .field("smooth", &SmoothCameraFollow::smooth);
}

}  // namespace sniper
