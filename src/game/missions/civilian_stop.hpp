// A civilian stop marker: each touch of a walking marker ("CubeAnim") slows the civilian's pose and fails the
// level at once a second later.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class CivilianStop : public Component {
 public:
  Ref<Animator> CivilianAnim;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

  void FAilFun();

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
