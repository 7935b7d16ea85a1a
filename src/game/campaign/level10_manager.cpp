/*
 * Starting the component queues one delayed call, which asks the user interface to fail the level
 * as out of time.
 */
#include "game/campaign/level10_manager.hpp"

#include "game/hud/user_interface.hpp"
#include "game/state/fail_cause.hpp"

namespace sniper {

namespace {
constexpr float kTimeLimit = 55;
}  // namespace

// The call is found by name, so this string has to stay equal to the op name bound below.
void level10Manager::start() { invoke("FailME", kTimeLimit); }

void level10Manager::ActiveME() {
  if (GameObject* o = obj1.get()) o->setActive(true);
  if (GameObject* o = obj2.get()) o->setActive(true);
}

void level10Manager::FailME() {
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(FailCause::OutOfTime);
}

SNIPER_BIND(level10Manager) {
  bind<level10Manager>("level10Manager")
      .field("obj1", &level10Manager::obj1)
      .field("obj2", &level10Manager::obj2)
      .op("ActiveME", &level10Manager::ActiveME)
      .op("FailME", &level10Manager::FailME);
}

}  // namespace sniper
