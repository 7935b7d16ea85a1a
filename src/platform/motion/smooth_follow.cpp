// Follows the target's heading and height with per-frame easing.
#include "platform/motion/smooth_follow.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {
namespace {

// Like lerp, but along the shorter way round the circle (degrees).
float lerpAngle(float a, float b, float t) {
  // fmod keeps the sign of b - a, so delta is within 360 either way and one correction is enough:
  // from 350 to 10 it is -340, becomes 20, and t = 0.5 gives 360.
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return a + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void SmoothFollow::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  const float dt = world().deltaTime();
  const Vec3 goal = t->transform().position();

  // The current heading is read back from the transform, so no easing state is kept here. At 60
  // frames a second, damping 3 closes 0.05 of the gap.
  const float yaw = lerpAngle(transform().eulerAngles().y, t->transform().eulerAngles().y, rotationDamping * dt);
  const float y = lerp(transform().position().y, goal.y + height, heightDamping * dt);

  // Only the heading turns the offset, so the target's pitch does not change the distance.
  Vec3 p = goal - quatFromEuler({0, yaw, 0}) * kForward * distance;
  p.y = y;
  transform().setPosition(p);
  transform().lookAt(goal);
}

SNIPER_BIND(SmoothFollow) {
  bind<SmoothFollow>("SmoothFollow")
      .field("target", &SmoothFollow::target)
      .field("distance", &SmoothFollow::distance)
      .field("height", &SmoothFollow::height)
      .field("heightDamping", &SmoothFollow::heightDamping)
      .field("rotationDamping", &SmoothFollow::rotationDamping);
}

}  // namespace sniper
