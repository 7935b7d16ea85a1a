/*
 * Holds the one shared copy of the drone-kill flag, false at program start and bound by name.
 */
#include "game/missions/dronebulletmanage.hpp"

namespace sniper {

bool dronebulletmanage::dronebulletkilled = false;

SNIPER_BIND(dronebulletmanage) {
  bindAbstract<dronebulletmanage>("dronebulletmanage")
      .staticField("dronebulletkilled", &dronebulletmanage::dronebulletkilled);
}

}  // namespace sniper
