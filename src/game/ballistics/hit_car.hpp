// The receiver of a target vehicle destroyed in four stages: hits on its middle part (colliders whose parent is
// named "Middle") count per receiver; the 2nd, 3rd and 4th switch on the explosions exp1, exp2 and exp3, and the
// 4th also scores the kill on the next frame. Hits on other parts only leave the decay effect.
#pragma once

#include "game/ballistics/as_bullet_hiter.hpp"

namespace sniper {

class Text;
class UserInterface;

class Hit_Car : public AS_BulletHiter {
 public:
  Ref<UserInterface> obj1;  // the level HUD, taken from the object "User Interface" at every hit
  Ref<GameObject> exp1;     // explosion shown at the 2nd hit
  Ref<GameObject> exp2;     // ...at the 3rd
  Ref<GameObject> exp3;     // ...at the 4th
  int total_Hit = 0;        // hits on the middle part
  Ref<Text> total_Kill;     // optional label showing "<hits>/4"

  void OnHit(const RaycastHit& hit, AS_Bullet& bullet) override;

  // Scores the destroyed vehicle as a kill.
  void MissionAccomplished();
};

}  // namespace sniper
