/*
 * Starts one sequence that switches on two objects in turn, while the setup check reports
 * whichever reference is empty.
 */
#include "game/campaign/level18_script.hpp"

#include "platform/core/setup_report.hpp"

namespace sniper {

namespace {
constexpr float kFirstAfter = 15;
constexpr float kSecondAfter = 2;  // after the first
}  // namespace

void Level18script::start() { startSequence(appear()); }

void Level18script::checkSetup(SetupReport& report) const {
  report.requireField(*this, EnemyOne.get() != nullptr, "EnemyOne");
  report.requireField(*this, EnemyTwo.get() != nullptr, "EnemyTwo");
}

// The second wait begins when the first has ended, so the objects appear at 15 s and 15 + 2 = 17
// s. Changing the first delay moves both.
Sequence Level18script::appear() {
  co_await waitSeconds(kFirstAfter);
  if (GameObject* one = EnemyOne.get()) one->setActive(true);
  co_await waitSeconds(kSecondAfter);
  if (GameObject* two = EnemyTwo.get()) two->setActive(true);
}

SNIPER_BIND(Level18script) {
  bind<Level18script>("Level18script")
      .field("EnemyOne", &Level18script::EnemyOne)
      .field("EnemyTwo", &Level18script::EnemyTwo);
}

}  // namespace sniper
