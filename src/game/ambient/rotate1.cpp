/*
 * Turns by a fixed step per frame, so speed follows frame rate: 60 frames a second give 120° a
 * second.
 */
#include "game/ambient/rotate1.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerFrame = -2;

}  // namespace

void Rotate1::update() { transform().rotate(Vec3(0, 0, 1), kDegreesPerFrame); }

SNIPER_BIND(Rotate1) { bind<Rotate1>("Rotate1"); }

}  // namespace sniper
