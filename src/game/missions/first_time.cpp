/*
 * Decides at start, from one saved number, whether to wait for a tap or open the scene at once;
 * both ways end in release(), which hides the button, enables the manager and shows the people.
 */
#include "game/missions/first_time.hpp"

#include "game/missions/start_manager_levelone.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/autoplay_bot.hpp"
#include "platform/core/setup_report.hpp"

namespace sniper {
namespace {

// The value matters only in not being 0, which is what start() tests.
constexpr float kPlayedMark = 0.5f;

}  // namespace

void FirstTime::start() {
  KeyValueStore& prefs = world().prefs();
  if (prefs.getFloat(saved::kOn) != 0) {
    world().setTimeScale(1);
    release();
    return;
  }
  // Saved before the tap, so a first play left at the start button already counts as played.
  prefs.setFloat(saved::kOn, kPlayedMark);
  // The player rig is off until the tap, so a bot that plays every level waits here to tap like a player.
  if (AutoplayBot::playsEveryLevel && !getComponent<AutoplayBot>()) gameObject().addComponent<AutoplayBot>();
  for (const auto& h : humans) {
    if (GameObject* o = h.get()) o->setActive(false);
  }
  waiting_ = true;
  if (GameObject* b = tapButton.get()) b->setActive(true);
}

void FirstTime::checkSetup(SetupReport& report) const {
  report.requireField(*this, static_cast<bool>(obj1), "obj1");
  report.requireField(*this, static_cast<bool>(tapButton), "tapButton");
}

void FirstTime::tapto() { release(); }

// On a later start nothing was hidden by this gate, so here the calls only confirm the state,
// apart from enabling the manager.
void FirstTime::release() {
  waiting_ = false;
  if (GameObject* b = tapButton.get()) b->setActive(false);
  if (StartManagerLevelone* manager = obj1.get()) manager->setEnabled(true);
  for (const auto& h : humans) {
    if (GameObject* o = h.get()) o->setActive(true);
  }
}

SNIPER_BIND(FirstTime) {
  bind<FirstTime>("FirstTime")
      .field("obj1", &FirstTime::obj1)
      .field("humans", &FirstTime::humans)
      .field("tapButton", &FirstTime::tapButton)
      .op("tapto", &FirstTime::tapto);
}

}  // namespace sniper
