// TextMesh: text, size and placement handed to the renderer's world-text pass.
#include "platform/render/scene/text_mesh.hpp"

namespace sniper {

float TextMesh::lineHeight() const { return characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) / 10.0f; }

render::WorldText TextMesh::worldText() const {
  render::WorldText t;
  t.text = text;
  t.model = transform().localToWorldMatrix();
  t.lineHeight = lineHeight();
  // Both enums list their values in the renderer's order; a number out of range from content reads as the first.
  const int l = static_cast<int>(alignment);
  t.anchor = toTextAlign(anchor);
  t.alignment = static_cast<render::TextAlign>(l >= 0 && l <= 2 ? l : 0);
  t.colour = {color.r, color.g, color.b, color.a};
  t.layer = gameObject().layer();
  return t;
}

SNIPER_BIND(TextMesh) {
  bind<TextMesh>("TextMesh")
      .field("text", &TextMesh::text)
      .field("characterSize", &TextMesh::characterSize)
      .field("fontSize", &TextMesh::fontSize)
      .field("anchor", &TextMesh::anchor)
      .field("alignment", &TextMesh::alignment)
      .field("color", &TextMesh::color);
}

}  // namespace sniper
