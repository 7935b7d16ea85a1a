#include "game/campaign/level9_manager.hpp"

namespace sniper {

bool Level9Manager::policeDeath = false;

SNIPER_BIND(Level9Manager) {
  bindAbstract<Level9Manager>("Level9Manager").staticField("policeDeath", &Level9Manager::policeDeath);
}

}  // namespace sniper
