/*
 * Look input pushes a target yaw and pitch, and update lets a second pair chase that target before
 * writing it to the turned object. fixedUpdate separately eases the aim camera around the local
 * pose that start captured. Stun, Holdbreath and CameraForceRotation only store values, which the
 * next update or fixed step applies. mouseDirection is read but not cleared, so its writer must
 * set it every frame, zero included.
 */
#include "game/weapon/fps_controller.hpp"

#include <algorithm>

#include "game/weapon/autoplay_bot.hpp"
#include "game/weapon/look_easing.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

void FPSController::start() {
  if (!FPSCamera) FPSCamera = gameObject().getComponentInChildren<Camera>();
  if (Camera* cam = FPSCamera.get()) {
    localCameraPositionTemp = cam->transform().localPosition();
    localCameraRotationTemp = cam->transform().localRotation();
  }
  motor = getComponent<CharacterMotor>();
  if (auto* body = getComponent<Rigidbody>()) body->freezeRotation = true;
  if (AutoplayBot::playsEveryLevel && !getComponent<AutoplayBot>()) gameObject().addComponent<AutoplayBot>();
}

void FPSController::update() {
  const float dt = world().deltaTime();
  // The view's easings are shares per 1/60 s of real time (see look_easing.hpp), so a drag turns the view along
  // the same curve at any frame rate; at 60 frames per second each is the plain per-frame share.
  const float realDt = std::min(world().time().unscaledDeltaTime, world().time().maximumDeltaTime);
  // Uses game time, so slow motion stretches a boost: after Boost(3), a 0.02 s frame leaves 2.96.
  if (motor) motor->speedMultiplier += (1 - motor->speedMultiplier) * dt;
  stunY -= stunY * look::easedShare(1.0f / 20, realDt);

  rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX * breathHolderVal;
  rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY * breathHolderVal;
  const float timeScale = world().time().timeScale;
  // With delayMouse 3, a 30 degree gap closes by 10 degrees in the first 1/60 s at normal speed.
  // At timeScale 0 the view holds still while the target above keeps taking input.
  const float follow = look::easedShare(delayMouse > 0 ? 1 / delayMouse : 1.0f, realDt) * timeScale;
  rotationX += (rotationXtemp - rotationX) * follow;
  rotationY += (rotationYtemp - rotationY) * follow;

  // The target is pinned along with the view, or a drag back would first have to undo the
  // overshoot. This also keeps ClampAngle from wrapping a yaw of 361 to 1.
  if (rotationX >= maximumX) {
    rotationX = maximumX;
    rotationXtemp = maximumX;
  }
  if (rotationX <= minimumX) {
    rotationX = minimumX;
    rotationXtemp = minimumX;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

  Transform& turned = FPSmain ? FPSmain->transform() : transform();
  // Recoil joins only here, outside the pitch limits and the stored aim, so the view settles back
  // to where the player pointed as the kick fades.
  turned.setLocalRotation(angleAxis(rotationX, kUp) * angleAxis(rotationY + stunY, -kRight));

  breathHolderVal += (breathHolderValtarget - breathHolderVal) * look::easedShare(1.0f / 10, realDt);

  if (Camera* cam = FPSCamera.get()) {
    const Vec3 now = cam->transform().eulerAngles();
    rotationDif = now - lastRotation;
    lastRotation = now;
  }
}

void FPSController::fixedUpdate() {
  const float step = world().time().fixedDeltaTime;
  // Half the speed picks the bob: 8 gives 4 and the fast one, 3 gives 1.5 and the slow one. At
  // rest f is 0, so the cosine stays 1 and the camera settles 0.3 above its captured position.
  const float s = motor ? glm::length(motor->velocity()) * 0.5f : 0.0f;
  float f = 0, a = 1;
  if (s > 3) {
    f = 1.8f;
    a = 2;
  } else if (s > 1) {
    f = 1;
    a = 1;
  }
  localCameraRotationOffset = lerp(localCameraRotationOffset, Vec3(0), 3 * step);
  Camera* cam = FPSCamera.get();
  if (!cam) return;
  const float t = static_cast<float>(world().time().fixedTime);
  const Vec3 bob(a * std::sin(t * 5 * f) * 0.2f, a * std::cos(t * 10 * f) * 0.3f, 0);
  Transform& ct = cam->transform();
  ct.setLocalPosition(lerp(ct.localPosition(), localCameraPositionTemp + bob, 3 * step));
  const Vec3 target = eulerFromQuat(localCameraRotationTemp) + localCameraRotationOffset;
  ct.setLocalRotation(slerp(ct.localRotation(), quatFromEuler(target), 3 * step));
}

void FPSController::Stun(float val) { stunY = val; }

void FPSController::CameraForceRotation(Vec3 axis) { localCameraRotationOffset = axis; }

// True shows the weapon camera and false hides it; Gun passes the inverse of Zooming.
void FPSController::HideGun(bool visible) {
  if (Camera* view = GunView.get()) view->setEnabled(visible);
}

void FPSController::Holdbreath(float val) { breathHolderValtarget = val; }

void FPSController::Boost(float mult) {
  if (motor) motor->speedMultiplier = mult;
}

void FPSController::Move(Vec3 directionVector) { direction = directionVector; }

void FPSController::Aim(Vec2 lookDirection) { mouseDirection = lookDirection; }

void FPSController::Jump(bool) {}

// Shifts by one turn at most, then clamps: 370 becomes 10, which fits -60 to 60. min must not
// exceed max, as std::clamp requires.
float FPSController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

SNIPER_BIND(FPSController) {
  bind<FPSController>("FPSController")
      .field("FPSCamera", &FPSController::FPSCamera)
      .field("FPSmain", &FPSController::FPSmain)
      .field("GunView", &FPSController::GunView)
      .field("sensitivityXMult", &FPSController::sensitivityXMult)
      .field("sensitivityYMult", &FPSController::sensitivityYMult)
      .field("sensitivityX", &FPSController::sensitivityX)
      .field("sensitivityY", &FPSController::sensitivityY)
      .field("minimumX", &FPSController::minimumX)
      .field("maximumX", &FPSController::maximumX)
      .field("minimumY", &FPSController::minimumY)
      .field("maximumY", &FPSController::maximumY)
      .field("delayMouse", &FPSController::delayMouse)
      .field("noiseX", &FPSController::noiseX)
      .field("noiseY", &FPSController::noiseY)
      .field("Noise", &FPSController::Noise)
      .op("Stun", &FPSController::Stun)
      .op("Holdbreath", &FPSController::Holdbreath)
      .op("Boost", &FPSController::Boost)
      .op("Jump", &FPSController::Jump);
}

}  // namespace sniper
