/*
 * Turns a contact with the marker into a timed scene: the shooter is posed at once, and a sequence
 * then drops the two civilians and fails the level.
 */
#include "game/campaign/level8_scropt.hpp"

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {
namespace {

constexpr float kFirePose = 2.2f;
constexpr float kKilledPose = 3.2f;

void pose(const Ref<Animator>& anim, float value) {
  if (Animator* a = anim.get()) a->setFloat("Speed", value);
}

}  // namespace

void level8scropt::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void level8scropt::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void level8scropt::touched(GameObject& other) {
  // Tests the tag of the touching object itself, whereas level8script goes by the root's tag.
  if (!other.compareTag(tags::kCubeAnim)) return;
  pose(EnemyAnim, kFirePose);
  startSequence(shootout());
}

// Counted from the touch, Civilian1 falls at 0.5 s, Civilian2 at 1 s and the failure comes at 2 s.
// An empty animator reference skips only its pose.
Sequence level8scropt::shootout() {
  co_await waitSeconds(0.5f);
  pose(Civilian1, kKilledPose);
  co_await waitSeconds(0.5f);
  pose(Civilian2, kKilledPose);
  co_await waitSeconds(1);
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailfun(FailCause::CivilianKilled);
}

SNIPER_BIND(level8scropt) {
  bind<level8scropt>("level8scropt")
      .field("EnemyAnim", &level8scropt::EnemyAnim)
      .field("Civilian1", &level8scropt::Civilian1)
      .field("Civilian2", &level8scropt::Civilian2);
}

}  // namespace sniper
