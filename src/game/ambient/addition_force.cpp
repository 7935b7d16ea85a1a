/*
 * Pushes the body in `rb`, which may belong to another object, along this object's own forward
 * axis; an empty `rb` skips the step.
 */
#include "game/ambient/addition_force.hpp"

#include "platform/physics/physics_components.hpp"

namespace sniper {

void AdditionForce::fixedUpdate() {
  if (Rigidbody* body = rb.get()) body->addForce(transform().forward() * thrust);
}

SNIPER_BIND(AdditionForce) {
  bind<AdditionForce>("AdditionForce").field("thrust", &AdditionForce::thrust).field("rb", &AdditionForce::rb);
}

}  // namespace sniper
