// The base of the widgets that draw something (Image, Text): a colour, whether touches land on them, and the tint
// a control on the same object lays over the colour (a button's pressed or disabled look), so the colour content
// set stays as it was.
//
// Content (on Image and Text): "color": [r, g, b, a], "raycastTarget": true
#pragma once

#include "platform/core/engine.hpp"
#include "platform/gui/ui_element.hpp"

namespace sniper {

class UiGraphic : public Component, public UiElement {
 public:
  Color color;
  bool raycastTarget = true;

  // The control tint, white when nothing tints the graphic.
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  // colour × tint, what is drawn.
  Color drawColor() const;

  bool isRaycastTarget() const override { return raycastTarget; }

 private:
  Color tint_;
};

}  // namespace sniper
