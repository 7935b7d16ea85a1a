/*
 * Swaps two scene objects when a tagged collider enters the trigger.
 */
#include "game/missions/stopingcar.hpp"

#include "game/state/tags.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

void Stopingcar::onTriggerEnter(Collider& other) {
  // The tag alone decides; the collider is not compared with car1. A repeated touch changes
  // nothing more.
  if (!other.gameObject().compareTag(tags::kDe)) return;
  world().log("Car should stop");
  if (GameObject* c = car1.get()) c->setActive(false);
  if (GameObject* c = car2.get()) c->setActive(true);
}

SNIPER_BIND(Stopingcar) {
  bind<Stopingcar>("Stopingcar").field("car1", &Stopingcar::car1).field("car2", &Stopingcar::car2);
}

}  // namespace sniper
