// Text drawing through the shared default fonts.
#include "platform/gui/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/gui_batch.hpp"

namespace sniper {

// Turns the label's canvas-unit font size into whole pixels for the node's scale, then hands the
// string, style and layout rectangle to the batch, drawing nothing when the text is empty or no
// font is available.
int Text::pixelSizeFor(float canvasScale) const {
  const float px = static_cast<float>(fontSize) * canvasScale;
  // Size 14 at scale 1.5 gives 21 pixels; at scale 0.02 it rounds to 0 and is raised to 1.
  return std::isfinite(px) ? std::clamp(static_cast<int>(std::lround(px)), 1, 512) : 1;
}

void Text::paint(render::GuiBatch& batch, const UiNode& node) {
  if (text.empty()) return;
  auto font = render::Font::defaultFont(bold);
  if (!font) return;
  const Color c = drawColor();
  render::TextStyle style;
  style.pixelSize = pixelSizeFor(node.scale);
  style.align = toTextAlign(alignment);
  style.colour = {c.r, c.g, c.b, c.a};
  style.wrap = wrap;
  const Rect r = node.layoutRect();
  batch.drawText(font.get(), text, {r.x, r.y, r.width, r.height}, style);
}

SNIPER_BIND(Text) {
  bind<Text>("Text")
      .base<UiGraphic>()
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("bold", &Text::bold)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap)
      .op("setText", &Text::setText);
}

}  // namespace sniper
