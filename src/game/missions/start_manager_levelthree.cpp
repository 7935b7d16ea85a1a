/*
 * Holds the storage for this mission's own briefing gate and registers the component with its
 * base.
 */
#include "game/missions/start_manager_levelthree.hpp"

namespace sniper {

bool StartManagerLevelthree::help = false;

SNIPER_BIND(StartManagerLevelthree) {
  bind<StartManagerLevelthree>("StartManagerLevelthree")
      .base<BriefingStartManager>()
      .staticField("help", &StartManagerLevelthree::help);
}

}  // namespace sniper
