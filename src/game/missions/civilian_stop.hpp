// A civilian stop marker: each touch of a walking marker ("CubeAnim") slows the civilian's pose and fails the
// level at once a second later, handing in the reason its scene gives (by number; none by default).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class CivilianStop : public Component {
 public:
  Ref<Animator> CivilianAnim;
  int failCause = 0;  // the FailCause the failure hands in

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

  void FAilFun();

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
