// The receiver of something the player must not shoot (the protected car): every hit marks an attack on it for the
// failure screen, leaves the decay effect, removes the bullet and asks the level HUD to fail the level.
#pragma once

#include "game/ballistics/as_bullet_hiter.hpp"

namespace sniper {

class UserInterface;

class Hit_Normal : public AS_BulletHiter {
 public:
  Ref<UserInterface> obj1;  // the level HUD, taken from the object "User Interface" at every hit

  static bool attackoncar;  // the protected car was hit

  void OnHit(const RaycastHit& hit, AS_Bullet& bullet) override;
};

}  // namespace sniper
