/*
 * Defines the static gate that helpGate hands to the base class, and binds it.
 */
#include "game/missions/start_manager_level_six.hpp"

namespace sniper {

bool StartManagerLevelSix::help = false;

SNIPER_BIND(StartManagerLevelSix) {
  bind<StartManagerLevelSix>("StartManagerLevelSix")
      .base<BriefingStartManager>()
      .staticField("help", &StartManagerLevelSix::help);
}

}  // namespace sniper
