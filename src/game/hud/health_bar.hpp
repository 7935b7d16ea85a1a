// The player's health on the HUD: a horizontally filled image that drains with UserInterface::healthOfPlayer
// (0..100) and turns to its warning colour once the health is low.
//
// Content:
//   {"type": "HealthBar", "fill": {"ref": "Fill"}, "healthyColor": [0.3, 0.85, 0.35, 1],
//    "lowColor": [0.9, 0.2, 0.15, 1], "lowHealth": 30}
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Image;

class HealthBar : public Component {
 public:
  Ref<Image> fill;
  Color healthyColor{0.3f, 0.85f, 0.35f, 1.0f};
  Color lowColor{0.9f, 0.2f, 0.15f, 1.0f};
  int lowHealth = 30;  // at or below this the bar shows lowColor

  void update() override;
};

}  // namespace sniper
