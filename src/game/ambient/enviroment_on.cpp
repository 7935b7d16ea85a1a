/*
 * Activates the referenced object once, when this component starts; an empty reference is skipped.
 */
#include "game/ambient/enviroment_on.hpp"

namespace sniper {

void EnviromentOn::start() {
  if (GameObject* o = Environemt.get()) o->setActive(true);
}

SNIPER_BIND(EnviromentOn) { bind<EnviromentOn>("EnviromentOn").field("Environemt", &EnviromentOn::Environemt); }

}  // namespace sniper
