// The shared part of drawing widgets.
#include "platform/gui/ui_graphic.hpp"

namespace sniper {

Color UiGraphic::drawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

SNIPER_BIND(UiGraphic) {
  bindAbstract<UiGraphic>("Graphic")
      .field("color", &UiGraphic::color)
      .field("raycastTarget", &UiGraphic::raycastTarget);
}

}  // namespace sniper
