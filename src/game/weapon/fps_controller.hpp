// The aim camera controller on the player rig: turns look input into the rig's yaw and pitch with an eased follow,
// adds the rifle's recoil kick and camera roll offsets (both decay), bobs the camera by the rig's speed, hides the
// weapon camera while the scope is up, and reports the camera's frame-to-frame rotation to the rifle's sway.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/motion/character_motor.hpp"

namespace sniper {

class Camera;

class FPSController : public Component {
 public:
  // Settings.
  CharacterMotor* motor = nullptr;  // found on start
  Ref<Camera> FPSCamera;            // the aim camera that bobs; the first camera of the rig when not set
  Ref<GameObject> FPSmain;          // the object that yaws and pitches; the rig itself when not set
  Ref<Camera> GunView;              // the weapon camera
  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  float sensitivityX = 15;  // degrees per unit of look input
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float delayMouse = 3;  // each 1/60 s the view covers 1/delayMouse of the remaining gap
  float noiseX = 0.1f;
  float noiseY = 0.1f;
  bool Noise = false;

  // Run-time state.
  Vec2 mouseDirection{0};  // look input of the current frame
  float rotationX = 0;
  float rotationY = 0;
  float rotationXtemp = 0;
  float rotationYtemp = 0;
  float noisedeltaX = 0;
  float noisedeltaY = 0;
  float stunY = 0;
  float breathHolderValtarget = 1;
  float breathHolderVal = 1;
  Vec3 direction{0};    // last move-pad input
  Vec3 rotationDif{0};  // change of the aim camera's world Euler angles over the last frame
  Vec3 lastRotation{0};
  Vec3 localCameraPositionTemp{0};
  Quat localCameraRotationTemp{1, 0, 0, 0};
  Vec3 localCameraRotationOffset{0};

  void start() override;
  void update() override;
  void fixedUpdate() override;

  void Stun(float val);
  void CameraForceRotation(Vec3 axis);
  void HideGun(bool visible);
  void Holdbreath(float val);
  void Boost(float mult);
  void Move(Vec3 directionVector);
  void Aim(Vec2 lookDirection);
  void Jump(bool jump);
  static float ClampAngle(float angle, float min, float max);
};

}  // namespace sniper
