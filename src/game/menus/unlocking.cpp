/*
 * Shows the one RedBox entry whose 0-based position equals the saved number and hides the others;
 * a number outside the list hides them all.
 */
#include "game/menus/unlocking.hpp"

#include "game/state/saved_keys.hpp"

namespace sniper {

void unlocking::onEnable() { Currentlvl(); }

void unlocking::Currentlvl() {
  const int r = world().prefs().getInt(saved::kRedCircle);
  for (size_t i = 0; i < RedBox.size(); ++i) {
    if (GameObject* box = RedBox[i].get()) box->setActive(static_cast<int>(i) == r);
  }
}

SNIPER_BIND(unlocking) {
  bind<unlocking>("unlocking").field("RedBox", &unlocking::RedBox).op("Currentlvl", &unlocking::Currentlvl);
}

}  // namespace sniper
