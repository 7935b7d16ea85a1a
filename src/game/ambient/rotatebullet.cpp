/*
 * Rolls the object 10° per update unless the pause flag is set, a full turn in 36 unpaused frames.
 */
#include "game/ambient/rotatebullet.hpp"

#include "game/hud/user_interface.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerFrame = 10;

}  // namespace

void rotatebullet::update() {
  if (UserInterface::pauseBool) return;
  transform().rotate(Vec3(0, 0, 1), kDegreesPerFrame);
}

SNIPER_BIND(rotatebullet) { bind<rotatebullet>("rotatebullet"); }

}  // namespace sniper
