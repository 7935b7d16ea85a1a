/*
 * Gives this mission a briefing gate of its own, separate from the other managers' flags.
 */
#include "game/missions/start_mangar_level_four.hpp"

namespace sniper {

bool StartMangarLevelFour::help = false;

SNIPER_BIND(StartMangarLevelFour) {
  bind<StartMangarLevelFour>("StartMangarLevelFour")
      .base<BriefingStartManager>()
      .staticField("help", &StartMangarLevelFour::help);
}

}  // namespace sniper
