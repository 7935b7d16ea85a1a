/*
 * Adds 5° to the object's current rotation on each unpaused frame, so a full turn takes 72 such
 * frames.
 */
#include "game/ambient/rotate_firebase.hpp"

#include "game/hud/user_interface.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerFrame = 5;

}  // namespace

void RotateFirebase::update() {
  if (UserInterface::pauseBool) return;
  transform().rotate(Vec3(1, 0, 0), kDegreesPerFrame);
}

SNIPER_BIND(RotateFirebase) { bind<RotateFirebase>("RotateFirebase"); }

}  // namespace sniper
