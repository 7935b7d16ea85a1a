// A marker stop for mission 1's target: every contact is logged, and a walking marker ("CubeAnim") slows his pose.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class LeveloneEnemy : public Component {
 public:
  Ref<Animator> EnemyAnimator;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
