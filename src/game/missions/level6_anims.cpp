/*
 * Both kinds of contact run the same swap, which tests the tag of the touching object itself, not
 * of its root.
 */
#include "game/missions/level6_anims.hpp"

#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"

namespace sniper {

void level6Anims::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void level6Anims::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void level6Anims::touched(GameObject& other) {
  if (!other.compareTag(tags::kCarstop)) return;
  // No flag marks the swap as done: a further contact just sets the same states again. An empty
  // reference skips only its own step.
  if (GameObject* c = Car1On.get()) c->setActive(false);
  if (GameObject* c = Car2Off.get()) c->setActive(true);
  if (GameObject* v = Villian.get()) v->setActive(true);
}

SNIPER_BIND(level6Anims) {
  bind<level6Anims>("level6Anims")
      .field("Car1On", &level6Anims::Car1On)
      .field("Car2Off", &level6Anims::Car2Off)
      .field("Villian", &level6Anims::Villian);
}

}  // namespace sniper
