/*
 * Defines the gate the base class reads through helpGate and exposes it as a static field.
 */
#include "game/missions/startmangaerlevelfive.hpp"

namespace sniper {

bool startmangaerlevelfive::help = false;

SNIPER_BIND(startmangaerlevelfive) {
  bind<startmangaerlevelfive>("startmangaerlevelfive")
      .base<BriefingStartManager>()
      .staticField("help", &startmangaerlevelfive::help);
}

}  // namespace sniper
