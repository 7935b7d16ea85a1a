// Lays out UTF-8 text with a font: line breaks, word wrap, kerning and horizontal alignment. Shared by the GUI
// batch (pixels, y down) and world text (scaled into metres). Positions are pixels relative to the top left of the
// text block, y down.
#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/render/font.hpp"
#include "platform/render/world_types.hpp"

namespace sniper::render {

struct PlacedGlyph {
  glm::vec2 topLeft{0.0f};  // pixels from the block's top left, y down
  glm::vec2 bottomRight{0.0f};
  glm::vec2 uv0{0.0f}, uv1{0.0f};
  int page = 0;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  glm::vec2 size{0.0f};  // widest line x line count x line height, pixels
  int lineCount = 0;
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Upper, Middle, Lower };
HorizontalAlign horizontalPart(TextAlign align);
VerticalAlign verticalPart(TextAlign align);

// `wrapWidth` > 0 wraps at spaces (and inside words longer than a line); alignment places each line within
// `alignWidth` (the widest line when alignWidth <= 0).
TextBlock layoutText(Font& font, std::string_view utf8, int pixelSize, float wrapWidth, HorizontalAlign align,
                     float alignWidth = 0.0f);

// The size layoutText would give, in pixels.
glm::vec2 measureText(Font& font, std::string_view utf8, int pixelSize, float wrapWidth = 0.0f);

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view utf8);

}  // namespace sniper::render
