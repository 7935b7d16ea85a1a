/*
 * Applies the saved progress to the level buttons once, at start, so progress saved later does not
 * reach buttons already set up.
 */
#include "game/menus/levelslect.hpp"

#include <algorithm>

#include "game/state/saved_keys.hpp"
#include "platform/gui/button.hpp"

namespace sniper {

void levelslect::start() {
  const int r = world().prefs().getInt(saved::kRedCircle);
  // The shorter list sets the bound; a button or ring without a partner stays as it is.
  const size_t n = std::min(lvlss.size(), Rings.size());
  for (size_t i = 0; i < n; ++i) {
    // With 2 saved, indexes 0 to 2 are playable.
    const bool playable = static_cast<int>(i) <= r;
    if (GameObject* b = lvlss[i].get()) {
      if (auto* button = b->getComponent<Button>()) button->interactable = playable;
    }
    if (GameObject* ring = Rings[i].get()) ring->setActive(!playable);
  }
}

SNIPER_BIND(levelslect) {
  bind<levelslect>("levelslect").field("lvlss", &levelslect::lvlss).field("Rings", &levelslect::Rings);
}

}  // namespace sniper
