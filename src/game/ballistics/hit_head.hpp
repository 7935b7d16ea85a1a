// The receiver of a head that must not be shot (a civilian's, a hostage's): every hit marks a civilian kill for the
// failure screen, takes three times the bullet's damage from the character's Status, leaves the decay effect and
// keeps the round (nothing behind the head is struck), and asks the level HUD to fail the level, the civilian's
// death included (unless the scene's rules let head hits count as damage only).
#pragma once

#include "game/ballistics/as_bullet_hiter.hpp"

namespace sniper {

class UserInterface;

class Hit_Head : public AS_BulletHiter {
 public:
  Ref<UserInterface> obj1;  // the level HUD; without it the object "User Interface" is asked

  static bool civiliankillsound;  // a civilian was killed by a head shot

  void OnHit(const RaycastHit& hit, AS_Bullet& bullet) override;
};

}  // namespace sniper
