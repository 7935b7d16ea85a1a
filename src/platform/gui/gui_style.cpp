// The default immediate-mode styles.
#include "platform/gui/gui_style.hpp"

#include "platform/render/procedural_textures.hpp"

namespace sniper {

GuiStyle GuiStyle::label() { return {}; }

GuiStyle GuiStyle::box() {
  GuiStyle s;
  s.alignment = TextAnchor::UpperCenter;
  s.backgroundColor = {0.0f, 0.0f, 0.0f, 0.55f};
  return s;
}

GuiStyle GuiStyle::button() {
  GuiStyle s;
  s.alignment = TextAnchor::MiddleCenter;
  s.wordWrap = false;
  s.background = render::proceduralTexture("button");
  s.pressedBackground = render::proceduralTexture("button_pressed");
  // The struct's default backgroundColor has alpha 0, which would tint the button textures away,
  // so a style with a texture has to raise it; opaque white leaves the texture's own colours
  // unchanged.
  s.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
  return s;
}

}  // namespace sniper
