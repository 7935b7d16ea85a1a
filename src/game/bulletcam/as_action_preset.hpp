// The base of the bullet-time camera's presets. A bullet takes one preset from the scene's AS_ActionCamera when it
// is created and reports its flight to it through the five callbacks below; a preset subclass turns them into
// camera work and then runs the base callback. The base does only the bookkeeping every preset shares: a hit marks
// the camera's target as hit, and a bullet that ends without hitting a target ends the bullet time at once.
//
// Every callback of a preset does nothing when the preset has found no action camera.
#pragma once

#include <optional>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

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

  // Ground helpers for presets that place the camera on the terrain (the scene object "Terrain"): the hit straight
  // below `position`, or a hit at `position` itself when there is no terrain or nothing below...
  RaycastHit PositionOnTerrain(Vec3 position) const;
  // ...and `position` lifted to 1 m above the terrain when the terrain is higher there.
  Vec3 TerrainFloor(Vec3 position) const;

 protected:
  AS_ActionCamera* cam() const;
  // The camera jumps to 1 m behind the bullet...
  void behind(const GameObject& bullet) const;
  // ...or to 1 m to its right and 2 m behind it.
  void beside(const GameObject& bullet) const;
};

}  // namespace sniper
