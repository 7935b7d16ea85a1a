// The engine's one random generator. Seeded once (the --seed flag), so headless runs repeat exactly.
#pragma once

#include <cstdint>
#include <random>

#include "platform/core/math.hpp"

namespace sniper {

class Random {
 public:
  explicit Random(std::uint64_t seed = 12345) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }

  // Whole number in [min, max): the upper bound is excluded. Returns min when max <= min.
  int range(int min, int max);
  // Float in [min, max]: both bounds included.
  float range(float min, float max);
  // Float in [0, 1].
  float value() { return range(0.0f, 1.0f); }
  // Uniformly distributed rotation.
  Quat rotationUniform();
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();
  Vec2 insideUnitCircle();

 private:
  std::mt19937_64 engine_;
};

}  // namespace sniper
