// A navigation agent that walks straight at its destination (the game's streets are open; there is no navigation
// mesh): it accelerates up to its speed, brakes so as to stop at the stopping distance, and turns towards where it
// goes. It moves its object in update(), in game time.
//
// Content:
//   {"type": "NavAgent", "speed": 3.5, "acceleration": 8, "angularSpeed": 360, "stoppingDistance": 0.5,
//    "target": {"ref": "Exit"}}
// With "target" set the destination follows that object every frame.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class NavAgent : public Component {
 public:
  float speed = 3.5f;          // top speed, metres per second
  float acceleration = 8;      // metres per second squared, for speeding up and braking
  float angularSpeed = 360;    // degrees per second
  float stoppingDistance = 0;  // metres from the destination at which it stops
  bool updateRotation = true;  // turn the object towards its motion (about the vertical axis)
  bool isStopped = false;      // holds the agent (it brakes to a stop) without forgetting its destination
  Ref<GameObject> target;

  void update() override;

  // Metres, world space.
  void setDestination(Vec3 point);
  Vec3 destination() const { return destination_; }
  bool hasPath() const { return hasDestination_; }
  void resetPath();
  // Straight-line distance left, metres (0 without a destination).
  float remainingDistance() const;

  // The velocity it moved with in the last update, and the one it wants to move with now, metres per second.
  Vec3 velocity() const { return velocity_; }
  Vec3 desiredVelocity() const { return desiredVelocity_; }

  // Operations for content.
  void stop() { isStopped = true; }
  void resume() { isStopped = false; }

 private:
  Vec3 destination_{0};
  bool hasDestination_ = false;
  Vec3 velocity_{0};
  Vec3 desiredVelocity_{0};
};

}  // namespace sniper
