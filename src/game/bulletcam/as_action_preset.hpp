// The base of the bullet-time camera's presets. A bullet takes one preset from the scene's AS_ActionCamera when it
// is created and reports its flight to it through the five callbacks below; a preset subclass turns them into
// camera work. The base does only the bookkeeping every preset shares: a hit marks the camera's target as hit, and
// a bullet that ends without hitting a target ends the bullet time at once.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class AS_ActionCamera;
class AS_Bullet;
class AS_BulletHiter;

class AS_ActionPreset : public Component {
 public:
  Ref<AS_ActionCamera> ActionCam;  // the scene's action camera; found before the first frame

  void start() override;

  // Looks up the scene's action camera.
  void Initialize();

  // A bullet was created.
  virtual void Shoot(GameObject& bullet);
  // The bullet's long detector or trajectory prediction found a target ahead (point in world metres).
  virtual void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point);
  // The bullet's look-ahead ray sees a target (every frame until the bullet hits).
  virtual void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point);
  // The bullet hit a target that has a hit receiver.
  virtual void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point);
  // A sweep ended the bullet's flight.
  virtual void OnBulletDestroy();
};

}  // namespace sniper
