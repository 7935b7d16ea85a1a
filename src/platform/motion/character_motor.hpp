// The player rig's character motor, used by the game as a speed source: the aim camera's bob and the rifle's sway
// read velocity(). It walks its object on the horizontal plane (no collision) in the direction given by
// setInputMoveDirection(), accelerating towards the top speed of that direction, in update() and game time.
//
// Content:
//   {"type": "CharacterMotor", "maxForwardSpeed": 3, "maxSidewaysSpeed": 2.5, "maxBackwardsSpeed": 2,
//    "maxAcceleration": 20, "speedMultiplier": 1}
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class CharacterMotor : public Component {
 public:
  float maxForwardSpeed = 3;      // metres per second
  float maxSidewaysSpeed = 2.5f;  // metres per second
  float maxBackwardsSpeed = 2;    // metres per second
  float maxAcceleration = 20;     // metres per second squared
  float speedMultiplier = 1;      // scales every top speed (a boost sets it above 1)

  void update() override;

  // The wanted motion in the object's own frame: x right, z forward; longer than 1 is cut to 1, y is ignored.
  void setInputMoveDirection(Vec3 direction) { input_ = direction; }
  Vec3 inputMoveDirection() const { return input_; }
  // The velocity it moved its object with during the last frame that advanced time, metres per second (world).
  Vec3 velocity() const { return velocity_; }

 private:
  Vec3 input_{0};
  Vec3 planned_{0};  // the velocity it is accelerating from
  Vec3 velocity_{0};
};

}  // namespace sniper
