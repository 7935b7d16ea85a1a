/*
 * Registers its object in awake; the scene change waits for a call to loadlevel2.
 */
#include "game/state/eng.hpp"

namespace sniper {

void eng::awake() { world().dontDestroyOnLoad(&gameObject()); }

void eng::loadlevel2() { world().loadScene("Level2"); }

SNIPER_BIND(eng) { bind<eng>("eng").op("loadlevel2", &eng::loadlevel2); }

}  // namespace sniper
