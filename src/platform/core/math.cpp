/*
 * Converts between Euler angles, axis-angle pairs, direction vectors and quaternions, and provides
 * clamped interpolation. Callers pass and receive degrees, while the trigonometry runs in radians.
 * A zero-length axis or direction yields the identity, a zero vector or a zero angle instead of a
 * division by zero.
 */
#include "platform/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {

Quat quatFromEuler(Vec3 d) {
  const Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
// Brings an angle into [0, 360): -90 becomes 270. Results within about 0.0001 of 360 snap to 0, so
// rounding noise such as -0.00001 does not show as almost a full turn.
float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 359.9999f) a = 0;
  return a;
}
}  // namespace

Vec3 eulerFromQuat(Quat q) {
  // Rotation matrix of qY * qX * qZ; its third column is forward, its second row holds -sin(pitch).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    // cos(pitch) scales both arguments and is positive in this branch, so it does not affect the
    // angle.
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll and yaw share an axis; keep roll at 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat angleAxis(float angleDegrees, Vec3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(angleDegrees * kDeg2Rad, axis / len);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = normalizedOrZero(forward);
  if (f == Vec3(0)) return Quat(1, 0, 0, 0);
  Vec3 r = glm::cross(up, f);
  // An up hint parallel to f gives a zero cross product; another axis is crossed instead, X when f
  // is nearly vertical and Y otherwise.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

Quat slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float moveTowards(float current, float target, float maxDelta) {
  // Returning target itself prevents overshoot: steps of 3 from 0 towards 10 give 3, 6, 9, 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float angleBetween(Vec3 a, Vec3 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  // Rounding can push the quotient just past 1, where acos returns NaN.
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 normalizedOrZero(Vec3 v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : Vec3(0);
}

Vec2 normalizedOrZero(Vec2 v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : Vec2(0);
}

}  // namespace sniper
