/*
 * Draws random numbers, rotations and points from the object's one engine, where a draw moves the
 * shared state on, so a repeatable run needs the same calls in the same order as well as the same
 * seed.
 */
#include "platform/core/random.hpp"

#include <cmath>

namespace sniper {

int Random::range(int min, int max) {
  if (max <= min) return min;
  // The standard distribution includes both bounds, hence max - 1: range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(engine_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // Draw from 2^24 + 1 evenly spaced values so that both bounds can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
  const float t = static_cast<float>(d(engine_)) / static_cast<float>(kSteps);
  return min + (max - min) * t;
}

Quat Random::rotationUniform() {
  // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
  std::uniform_real_distribution<double> d(0.0, 1.0);
  const double u1 = d(engine_), u2 = d(engine_), u3 = d(engine_);
  const double a = std::sqrt(1 - u1), b = std::sqrt(u1);
  constexpr double kTwoPi = 6.283185307179586;
  return glm::normalize(
      Quat(static_cast<float>(b * std::cos(kTwoPi * u3)), static_cast<float>(a * std::sin(kTwoPi * u2)),
           static_cast<float>(a * std::cos(kTwoPi * u2)), static_cast<float>(b * std::sin(kTwoPi * u3))));
}

Vec3 Random::onUnitSphere() {
  std::normal_distribution<float> n(0, 1);
  for (;;) {
    Vec3 v(n(engine_), n(engine_), n(engine_));
    const float l = glm::length(v);
    if (l > 1e-4f) return v / l;
  }
}

Vec3 Random::insideUnitSphere() {
  std::uniform_real_distribution<float> d(0, 1);
  // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
  // 0.125 gives radius 0.5, which encloses one eighth of the volume.
  return onUnitSphere() * std::cbrt(d(engine_));
}

Vec2 Random::insideUnitCircle() {
  std::uniform_real_distribution<float> d(0, 1);
  constexpr float kTwoPi = 6.2831853f;
  // Area grows with the square of the radius, so a draw of 0.25 gives radius 0.5.
  const float a = d(engine_) * kTwoPi, r = std::sqrt(d(engine_));
  return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace sniper
