/*
 * Turns the rotor a little in each physics step; a 0.02 s step would give 7°.
 */
#include "game/ambient/heli_fan.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerSecond = 350;

}  // namespace

void HeliFan::fixedUpdate() { transform().rotate(Vec3(0, 0, 1), kDegreesPerSecond * world().deltaTime()); }

SNIPER_BIND(HeliFan) { bind<HeliFan>("HeliFan"); }

}  // namespace sniper
