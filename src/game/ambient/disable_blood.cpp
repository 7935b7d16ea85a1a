/*
 * Runs a flash as a chain of delayed calls: update() takes the request and schedules DisableMe(),
 * which shows the image and schedules diaable(), which hides it and sets blood2 again.
 */
#include "game/ambient/disable_blood.hpp"

#include "platform/gui/image.hpp"

namespace sniper {

// Static, so all instances share one request, and the first to update takes it.
bool DisableBlood::blood = false;
bool DisableBlood::blood2 = true;

void DisableBlood::update() {
  if (!blood) return;
  blood = false;
  if (blood2) {
    blood2 = false;
    invoke("DisableMe", 0.5f);
  }
}

void DisableBlood::DisableMe() {
  if (auto* image = getComponent<Image>()) image->setEnabled(true);
  invoke("diaable", 0.5f);
}

void DisableBlood::diaable() {
  blood2 = true;
  if (auto* image = getComponent<Image>()) image->setEnabled(false);
}

SNIPER_BIND(DisableBlood) {
  bind<DisableBlood>("DisableBlood")
      .op("DisableMe", &DisableBlood::DisableMe)
      .op("diaable", &DisableBlood::diaable)
      .staticField("blood", &DisableBlood::blood)
      .staticField("blood2", &DisableBlood::blood2);
}

}  // namespace sniper
