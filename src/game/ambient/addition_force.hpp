// Pushes a rigid body along this object's forward axis with a steady force of `thrust` newtons, every physics step
// (a rocket's motor, a drifting prop).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Rigidbody;

class AdditionForce : public Component {
 public:
  float thrust = 0;  // newtons
  Ref<Rigidbody> rb;

  void fixedUpdate() override;
};

}  // namespace sniper
