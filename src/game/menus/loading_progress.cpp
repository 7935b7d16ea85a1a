/*
 * Copies the loader's amount into a text at each late update.
 */
#include "game/menus/loading_progress.hpp"

#include <algorithm>
#include <cmath>

#include "game/hud/hud_value_text.hpp"
#include "game/state/loading_new.hpp"
#include "platform/gui/text.hpp"

namespace sniper {

// Fills the text at once, ahead of the first late update.
void LoadingProgress::start() { lateUpdate(); }

void LoadingProgress::lateUpdate() {
  const LoadingNew* bar = loader.get();
  Text* text = label ? label.get() : getComponent<Text>();
  if (!bar || !text) return;
  // Rounds down, so 99.9 reads 99; 104 is held to 100.
  const int percent = static_cast<int>(std::clamp(std::floor(bar->currentamount), 0.0f, 100.0f));
  text->setText(HudValueText::formatted(format, percent));
}

SNIPER_BIND(LoadingProgress) {
  bind<LoadingProgress>("LoadingProgress")
      .field("loader", &LoadingProgress::loader)
      .field("label", &LoadingProgress::label)
      .field("format", &LoadingProgress::format);
}

}  // namespace sniper
