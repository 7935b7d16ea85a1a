// A marker stop for the villain: a walking marker ("CubeAnim") that touches it slows the villain's pose.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class lvl6villian : public Component {
 public:
  Ref<Animator> Enemyanimm;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
