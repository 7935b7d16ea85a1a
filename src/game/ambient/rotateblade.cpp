/*
 * Steps the object's rotation by 20° per update with no pause check, a full turn every 18 frames.
 */
#include "game/ambient/rotateblade.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerFrame = 20;

}  // namespace

void rotateblade::update() { transform().rotate(Vec3(0, 1, 0), kDegreesPerFrame); }

SNIPER_BIND(rotateblade) { bind<rotateblade>("rotateblade"); }

}  // namespace sniper
