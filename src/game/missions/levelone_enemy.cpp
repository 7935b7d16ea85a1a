/*
 * Sends both kinds of contact to one handler that lowers a single animator value when the tag
 * matches.
 */
#include "game/missions/levelone_enemy.hpp"

#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {

void LeveloneEnemy::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void LeveloneEnemy::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void LeveloneEnemy::touched(GameObject& other) {
  world().log("Collion Occor before if");
  if (!other.compareTag(tags::kCubeAnim)) return;
  // Changes the pose value only. Nothing here moves the body or restores the earlier value when
  // the contact ends.
  if (Animator* anim = EnemyAnimator.get()) anim->setFloat("Speed", 0.2f);
  world().log("Collion Occor");
}

SNIPER_BIND(LeveloneEnemy) {
  bind<LeveloneEnemy>("LeveloneEnemy").field("EnemyAnimator", &LeveloneEnemy::EnemyAnimator);
}

}  // namespace sniper
