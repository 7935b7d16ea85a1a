/*
 * Queues one named call at start; when it fires, the current UserInterface, if there is one, is
 * given the failure with its cause.
 */
#include "game/hud/levelfail.hpp"

#include "game/hud/user_interface.hpp"

namespace sniper {
namespace {

constexpr float kFailAfter = 30;

}  // namespace

void levelfail::start() { invoke("faildone", kFailAfter); }

void levelfail::faildone() {
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(FailCause::OutOfTime);
}

SNIPER_BIND(levelfail) { bind<levelfail>("levelfail").op("faildone", &levelfail::faildone); }

}  // namespace sniper
