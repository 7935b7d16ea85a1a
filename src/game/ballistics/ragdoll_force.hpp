// On ragdoll templates: sets every physics body of the ragdoll moving at startingVelocity before its first frame,
// so a swapped-in ragdoll carries on with the character's motion (or is thrown by the shot).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class RagdollForce : public Component {
 public:
  Vec3 startingVelocity{0};  // metres per second, world space

  void start() override;
};

}  // namespace sniper
