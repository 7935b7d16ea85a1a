// How an immediate-mode label, box or button looks: text size and placement, text colour, and an optional
// background (a texture stretched over the rectangle, or a plain fill when there is no texture). Sizes are pixels.
#pragma once

#include "platform/core/math.hpp"
#include "platform/render/scene/render_fields.hpp"
#include "platform/render/scene/text_anchor.hpp"

namespace sniper {

struct GuiStyle {
  int fontSize = 14;  // pixels
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = true;
  bool clip = false;  // cut text that falls outside the rectangle
  Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
  TextureRef background;         // stretched over the rectangle, tinted by backgroundColor
  TextureRef pressedBackground;  // buttons, while a finger holds them; the background when null
  Color backgroundColor{1.0f, 1.0f, 1.0f, 0.0f};

  // White text, top left, wrapping, no background.
  static GuiStyle label();
  // Centred text at the top over a dark translucent panel.
  static GuiStyle box();
  // Centred text over the "button" texture ("button_pressed" while held).
  static GuiStyle button();
};

}  // namespace sniper
