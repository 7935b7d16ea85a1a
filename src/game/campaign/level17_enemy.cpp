#include "game/campaign/level17_enemy.hpp"

#include "game/hud/user_interface.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/setup_report.hpp"

namespace sniper {
namespace {

constexpr float kShotDownAt = 13;  // seconds after start
constexpr float kFailsAfter = 3;   // after he falls
constexpr float kKilled = 3.1f;    // the death code every character's animator knows

}  // namespace

void Level17enemy::start() { startSequence(timeline()); }

void Level17enemy::checkSetup(SetupReport& report) const {
  report.requireField(*this, enemy1.get() != nullptr, "enemy1");
}

Sequence Level17enemy::timeline() {
  co_await waitSeconds(kShotDownAt);
  // Once the level is won, or its decisive round is on the way, no terrorist is left to fire the shot.
  if (!UserInterface::levelCompBool && !Gun::enemyDeathConform) {
    if (Animator* a = enemy1.get()) a->setFloat("Speed", kKilled);
  }
  co_await waitSeconds(kFailsAfter);
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(FailCause::PoliceKilled);
}

SNIPER_BIND(Level17enemy) { bind<Level17enemy>("Level17enemy").field("enemy1", &Level17enemy::enemy1); }

}  // namespace sniper
