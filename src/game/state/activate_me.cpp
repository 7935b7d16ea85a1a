/*
 * Schedules av by its name, so the string in start and the bound name must stay the same.
 */
#include "game/state/activate_me.hpp"

#include "platform/render/scene/projector.hpp"

namespace sniper {

void activateMe::start() { invoke("av", 0.5f); }

void activateMe::av() {
  if (auto* p = gameObject().getComponentInChildren<Projector>(true)) p->setEnabled(true);
}

SNIPER_BIND(activateMe) { bind<activateMe>("activateMe").op("av", &activateMe::av); }

}  // namespace sniper
