/*
 * Registers the object in awake, so it is kept before start runs.
 */
#include "game/state/dont.hpp"

namespace sniper {

void dont::awake() { world().dontDestroyOnLoad(&gameObject()); }

SNIPER_BIND(dont) { bind<dont>("dont"); }

}  // namespace sniper
