#include "game/campaign/levelseven07.hpp"

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {
namespace {

constexpr float kTimeLimit = 15;  // seconds after start
constexpr float kEnemyAims = 0.3f;
constexpr float kCivilianExecuted = 3.3f;

}  // namespace

void levelseven07::start() { startSequence(timeline()); }

Sequence levelseven07::timeline() {
  co_await waitSeconds(kTimeLimit);
  // A killer already shot stays down: the civilian he can no longer harm stays on her feet too.
  const Hit_Body* killer = EnemuAnim ? EnemuAnim->getComponent<Hit_Body>() : nullptr;
  if (!killer || !killer->isEnemyDead) {
    if (Animator* a = EnemuAnim.get()) a->setFloat("Speed", kEnemyAims);
    if (Animator* a = CilivianAnim.get()) a->setFloat("Speed", kCivilianExecuted);
  }
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFuntwo(FailCause::OutOfTime);
}

SNIPER_BIND(levelseven07) {
  bind<levelseven07>("levelseven07")
      .field("EnemuAnim", &levelseven07::EnemuAnim)
      .field("CilivianAnim", &levelseven07::CilivianAnim);
}

}  // namespace sniper
