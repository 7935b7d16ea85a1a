// Fills the image of a loading bar (0..1), if the bar and its image are there.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/gui/image.hpp"

namespace sniper {

inline void setFill(const Ref<GameObject>& bar, float amount) {
  if (GameObject* o = bar.get()) {
    if (auto* image = o->getComponent<Image>()) image->setFillAmount(amount);
  }
}

}  // namespace sniper
