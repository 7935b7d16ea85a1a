// Conversions between GLM values and Bullet values. Positions and rotations pass through unchanged: Bullet does
// not care about handedness, so the engine's left-handed world goes in and comes out as it is.
#pragma once

#include <LinearMath/btTransform.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics_types.hpp"

namespace sniper::physics_detail {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform toBt(const Pose& pose) {
  glm::quat q = pose.rotation;
  const float len2 = glm::dot(q, q);
  // A zero or broken quaternion from content would poison the whole simulation; treat it as no rotation.
  q = (len2 > 1e-12f && std::isfinite(len2)) ? q * (1.0f / std::sqrt(len2)) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return btTransform(toBt(q), toBt(pose.position));
}

inline Pose toPose(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

}  // namespace sniper::physics_detail
