/*
 * Switches off up to two objects on each enable, skipping unset references.
 */
#include "game/state/spl.hpp"

namespace sniper {

void spl::onEnable() {
  if (obj1) obj1->setActive(false);
  if (obj2) obj2->setActive(false);
}

SNIPER_BIND(spl) { bind<spl>("spl").field("obj1", &spl::obj1).field("obj2", &spl::obj2); }

}  // namespace sniper
