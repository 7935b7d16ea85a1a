/*
 * Scales the turn by the frame's time, so frame rate does not change the speed: a 0.02 s frame
 * turns 6°.
 */
#include "game/ambient/fan_rotate.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerSecond = 300;

}  // namespace

void FanRotate::lateUpdate() { transform().rotate(Vec3(0, 1, 0), kDegreesPerSecond * world().deltaTime()); }

SNIPER_BIND(FanRotate) { bind<FanRotate>("FanRotate").field("fan", &FanRotate::fan); }

}  // namespace sniper
