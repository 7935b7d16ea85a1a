/*
 * Handles both kinds of contact alike and ignores objects without the marker's tag.
 */
#include "game/missions/lvl6villian.hpp"

#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {

void lvl6villian::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void lvl6villian::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void lvl6villian::touched(GameObject& other) {
  if (!other.compareTag(tags::kCubeAnim)) return;
  // The value stays at 0.2 after the contact ends, until other code sets it; repeated touches
  // change nothing more.
  if (Animator* anim = Enemyanimm.get()) anim->setFloat("Speed", 0.2f);
}

SNIPER_BIND(lvl6villian) { bind<lvl6villian>("lvl6villian").field("Enemyanimm", &lvl6villian::Enemyanimm); }

}  // namespace sniper
