/*
 * Rebuilds the object's local rotation every frame from the one stored at start, the clamped yaw
 * and pitch, and the kick set by Stun. Working from the stored rotation keeps errors from adding
 * up over time.
 */
#include "game/weapon/mouse_looking.hpp"

#include "game/weapon/fps_controller.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

void MouseLooking::start() {
  if (auto* body = getComponent<Rigidbody>()) body->freezeRotation = true;
  originalRotation = transform().localRotation();
}

void MouseLooking::update() {
  // The kick loses a twentieth per frame: 10 becomes 9.5, then 9.025.
  stunY -= stunY / 20;
  if (rotationX >= 360 || rotationX <= -360) {
    rotationX = 0;
    rotationXtemp = 0;
  }
  rotationX = FPSController::ClampAngle(rotationX, minimumX, maximumX);
  rotationY = FPSController::ClampAngle(rotationY, minimumY, maximumY);
  rotationYtemp = FPSController::ClampAngle(rotationYtemp, minimumY, maximumY);
  // The kick is added after clamping, so it can push the pitch briefly beyond minimumY or
  // maximumY.
  transform().setLocalRotation(originalRotation * angleAxis(rotationX, kUp) * angleAxis(rotationY + stunY, -kRight));
  // Moves a tenth of the way per frame towards the value given to Holdbreath.
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
}

void MouseLooking::Stun(float val) { stunY = val; }

void MouseLooking::Holdbreath(float val) { breathHolderValtarget = val; }

SNIPER_BIND(MouseLooking) {
  bind<MouseLooking>("MouseLooking")
      .field("sensitivityX", &MouseLooking::sensitivityX)
      .field("sensitivityY", &MouseLooking::sensitivityY)
      .field("minimumX", &MouseLooking::minimumX)
      .field("maximumX", &MouseLooking::maximumX)
      .field("minimumY", &MouseLooking::minimumY)
      .field("maximumY", &MouseLooking::maximumY)
      .field("delayMouse", &MouseLooking::delayMouse)
      .field("noiseX", &MouseLooking::noiseX)
      .field("noiseY", &MouseLooking::noiseY)
      .field("Noise", &MouseLooking::Noise)
      .op("Stun", &MouseLooking::Stun)
      .op("Holdbreath", &MouseLooking::Holdbreath);
}

}  // namespace sniper
