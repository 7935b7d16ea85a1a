/*
 * Brings two objects into the scene one after the other, from a single sequence started with the
 * component; the setup check reports either reference left empty.
 */
#include "game/campaign/level10_script.hpp"

#include "platform/core/setup_report.hpp"

namespace sniper {

namespace {
constexpr float kFirstAfter = 7;
constexpr float kSecondAfter = 2;  // after the first
}  // namespace

void Level10Script::start() { startSequence(appear()); }

void Level10Script::checkSetup(SetupReport& report) const {
  report.requireField(*this, EnemyOne.get() != nullptr, "EnemyOne");
  report.requireField(*this, EnemyTwo.get() != nullptr, "EnemyTwo");
}

// The waits add up: EnemyOne appears at 7 s, EnemyTwo at 7 + 2 = 9 s. An empty first reference is
// skipped without holding up the second.
Sequence Level10Script::appear() {
  co_await waitSeconds(kFirstAfter);
  if (GameObject* one = EnemyOne.get()) one->setActive(true);
  co_await waitSeconds(kSecondAfter);
  if (GameObject* two = EnemyTwo.get()) two->setActive(true);
}

SNIPER_BIND(Level10Script) {
  bind<Level10Script>("Level10Script")
      .field("EnemyOne", &Level10Script::EnemyOne)
      .field("EnemyTwo", &Level10Script::EnemyTwo);
}

}  // namespace sniper
