// Vector, rotation and rectangle types of the engine, and the Euler-angle rules the game's content is written in.
//
// The world is left-handed: +X right, +Y up, +Z forward. Euler angles are degrees, applied Z first, then X, then Y
// (q = qY * qX * qZ), so yaw (Y) turns forward towards +X and pitch (X) positive looks down.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace sniper {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Screen rectangle in pixels: x, y of the top-left corner (GUI coordinates, y down), width, height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat quatFromEuler(Vec3 degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(Quat q);
// Rotation of `angleDegrees` about `axis`.
Quat angleAxis(float angleDegrees, Vec3 axis);
// Rotation that looks along `forward` with `up` as the upward hint.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
// Spherical interpolation, t clamped to 0..1.
Quat slerp(Quat a, Quat b, float t);

float lerp(float a, float b, float t);  // t clamped to 0..1
Vec3 lerp(Vec3 a, Vec3 b, float t);     // t clamped to 0..1
float moveTowards(float current, float target, float maxDelta);
// Angle in degrees between two directions, 0..180.
float angleBetween(Vec3 a, Vec3 b);
// Unit vector, or zero when the input is too short to normalize.
Vec3 normalizedOrZero(Vec3 v);
Vec2 normalizedOrZero(Vec2 v);

}  // namespace sniper
