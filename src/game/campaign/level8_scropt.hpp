// The second script of the scene "Level8": the police post at the platform gate. Each touch of a walking marker
// ("CubeAnim", carried by the agent) poses the agent firing, the two officers falling half a second apart, and
// fails the level at once two seconds after the touch; every touch runs its own sequence.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class level8scropt : public Component {
 public:
  Ref<Animator> EnemyAnim, Civilian1, Civilian2;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
  Sequence shootout();
};

}  // namespace sniper
