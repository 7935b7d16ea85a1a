/*
 * Marks its object at awake to outlive scene loads; loadlevel2 takes its scene name from
 * sceneRules.
 */
#include "game/state/eng.hpp"

#include "game/state/scene_rules.hpp"

namespace sniper {

void eng::awake() { world().dontDestroyOnLoad(&gameObject()); }

void eng::loadlevel2() { world().loadScene(sceneRules::levelSceneName(2)); }

SNIPER_BIND(eng) { bind<eng>("eng").op("loadlevel2", &eng::loadlevel2); }

}  // namespace sniper
