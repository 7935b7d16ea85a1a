/*
 * Swaps two panels by button number: 1 shows the settings panel and hides the menu, 2 does the
 * reverse, and other numbers change nothing. Starting hides only the settings panel, so the menu
 * keeps its authored state.
 */
#include "game/state/game_contllor.hpp"

namespace sniper {

void gameContllor::start() {
  if (settingPenal) settingPenal->setActive(false);
}

void gameContllor::OnbuttonClick(int which) {
  if (which == 1) {
    if (settingPenal) settingPenal->setActive(true);
    if (menuPenal) menuPenal->setActive(false);
  } else if (which == 2) {
    if (settingPenal) settingPenal->setActive(false);
    if (menuPenal) menuPenal->setActive(true);
  }
}

SNIPER_BIND(gameContllor) {
  bind<gameContllor>("gameContllor")
      .field("settingPenal", &gameContllor::settingPenal)
      .field("menuPenal", &gameContllor::menuPenal)
      .op("OnbuttonClick", &gameContllor::OnbuttonClick);
}

}  // namespace sniper
