/*
 * Gives each Rigidbody on the ragdoll and its children the same velocity, so the parts set off
 * together without pulling apart.
 */
#include "game/ballistics/ragdoll_force.hpp"

#include "platform/physics/physics_components.hpp"

namespace sniper {

void RagdollForce::start() {
  for (Rigidbody* body : gameObject().getComponentsInChildren<Rigidbody>()) body->setVelocity(startingVelocity);
}

SNIPER_BIND(RagdollForce) {
  bind<RagdollForce>("RagdollForce").field("startingVelocity", &RagdollForce::startingVelocity);
}

}  // namespace sniper
