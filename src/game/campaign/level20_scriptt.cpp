#include "game/campaign/level20_scriptt.hpp"

#include "game/hud/user_interface.hpp"
#include "game/state/fail_cause.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

namespace {
constexpr float kWalksAwayAfter = 12;
constexpr float kBlastAfter = 8;    // after he walks away
constexpr float kFailureAfter = 2;  // after the blast
constexpr float kWalkAway = 1.2f;   // "Speed": a walk
constexpr float kDeadState = 3.1f;  // "Speed" of a character shot dead
}  // namespace

void Level20Scriptt::start() {
  startSequence(walkAway());
  startSequence(countdown());
}

void Level20Scriptt::checkSetup(SetupReport& report) const {
  report.requireField(*this, enemy.get() != nullptr, "enemy");
  report.requireField(*this, enemy1.get() != nullptr, "enemy1");
  report.requireField(*this, blast.get() != nullptr, "blast");
}

// A dead sleeper would get up and walk off in his death pose: he stays. One the rifle holds for its shot would walk
// out of the round's way: he goes when the rifle lets him go, if he still can.
Sequence Level20Scriptt::walkAway() {
  co_await waitSeconds(kWalksAwayAfter);
  auto dead = [this] { return enemy && enemy->getFloat("Speed") == kDeadState; };
  while (enemy && !enemy->enabled() && !dead()) co_await nextFrame();
  if (dead()) co_return;
  if (Animator* anim = enemy.get()) anim->setFloat("Speed", kWalkAway);
  if (PathMover* mover = enemy1.get()) mover->setEnabled(true);
}

// The bomb keeps its own time, whatever the sleeper is doing.
Sequence Level20Scriptt::countdown() {
  co_await waitSeconds(kWalksAwayAfter + kBlastAfter);
  if (GameObject* bomb = blast.get()) bomb->setActive(true);
  co_await waitSeconds(kFailureAfter);
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(FailCause::BombWentOff);
}

SNIPER_BIND(Level20Scriptt) {
  bind<Level20Scriptt>("Level20Scriptt")
      .field("enemy", &Level20Scriptt::enemy)
      .field("enemy1", &Level20Scriptt::enemy1)
      .field("blast", &Level20Scriptt::blast);
}

}  // namespace sniper
