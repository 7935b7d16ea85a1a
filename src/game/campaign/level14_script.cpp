#include "game/campaign/level14_script.hpp"

#include "game/hud/user_interface.hpp"
#include "game/state/fail_cause.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {
namespace {

constexpr float kDead = 3.1f;     // the pose the hit receivers give a character shot dead
constexpr float kCloseIn = 0.2f;  // the second killer's walk in on his victim
constexpr float kSecondKillLimit = 10;
constexpr float kBothDownTimeScale = 0.5f;

// Exact equality: only the hit receivers' death pose counts, not a walking speed that passes through 3.1.
bool dead(const Ref<Animator>& anim) {
  const Animator* a = anim.get();
  return a && a->getFloat("Speed") == kDead;
}

bool resultShown() {
  if (UserInterface::levelFailBool) return true;
  const UserInterface* ui = UserInterface::instance.get();
  const GameObject* panel = ui ? ui->LevelCompleteGM.get() : nullptr;
  return panel && panel->activeSelf();
}

}  // namespace

bool Level14Script::bothDead() const { return dead(Enemy1) && dead(enemy2); }

void Level14Script::update() {
  if (dead(Enemy1) && !chk) {
    // Both shot down within one frame: the second body stays down rather than getting up to walk in.
    if (!dead(enemy2)) {
      if (PathMover* mover = enemyy2.get()) mover->setEnabled(true);
      if (Animator* a = enemy2.get()) a->setFloat("Speed", kCloseIn);
    }
    invoke("LevelFail", kSecondKillLimit);
    chk = true;
  }
  if (dead(enemy2) && !chk) {
    invoke("LevelFail", kSecondKillLimit);
    chk = true;
  }
}

void Level14Script::lateUpdate() {
  holding_ = false;
  if (released_ || !bothDead()) return;
  if (resultShown()) {
    released_ = true;
    world().setTimeScale(1);
    return;
  }
  if (UserInterface::pauseBool || world().findWithTag(tags::kMyActionCam)) return;
  holding_ = true;
  world().setTimeScale(kBothDownTimeScale);
}

void Level14Script::checkSetup(SetupReport& report) const {
  report.requireField(*this, Enemy1.get() != nullptr, "Enemy1");
  report.requireField(*this, enemy2.get() != nullptr, "enemy2");
  report.requireField(*this, enemyy2.get() != nullptr, "enemyy2");
}

void Level14Script::LevelFail() {
  world().log("Level Should Fail");
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(FailCause::OutOfTime);
}

SNIPER_BIND(Level14Script) {
  bind<Level14Script>("Level14Script")
      .field("Enemy1", &Level14Script::Enemy1)
      .field("enemy2", &Level14Script::enemy2)
      .field("chk", &Level14Script::chk)
      .field("enemyy2", &Level14Script::enemyy2)
      .op("LevelFail", &Level14Script::LevelFail);
}

}  // namespace sniper
