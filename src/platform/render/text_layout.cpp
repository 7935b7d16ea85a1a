// Greedy line breaking and placement of glyph quads.
#include "platform/render/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace sniper::render {

// Turns UTF-8 text into positioned glyph quads and measures it, and splits combined anchor values
// into horizontal and vertical parts. Text is decoded to codepoints, breakLines cuts these into
// measured index ranges, and layoutText walks the ranges again to place quads. measureText stops
// after the ranges, so both entry points share the same breaks and widths. No state is kept here
// between calls; metrics and glyphs come from the Font passed in.
HorizontalAlign horizontalPart(TextAlign align) {
  switch (align) {
    case TextAlign::UpperCentre:
    case TextAlign::MiddleCentre:
    case TextAlign::LowerCentre: return HorizontalAlign::Centre;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight: return HorizontalAlign::Right;
    default: return HorizontalAlign::Left;
  }
}

VerticalAlign verticalPart(TextAlign align) {
  switch (align) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCentre:
    case TextAlign::MiddleRight: return VerticalAlign::Middle;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCentre:
    case TextAlign::LowerRight: return VerticalAlign::Lower;
    default: return VerticalAlign::Upper;
  }
}

// The lead byte gives the sequence length and top bits, and each continuation byte adds six more:
// C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Checks that the last continuation byte is inside the string before the loop reads it.
    bool ok = i + static_cast<std::size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is dropped, so C3 41 gives U+FFFD and then a normal 'A'.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

namespace {

struct Line {
  std::size_t begin, end;  // codepoint range, end excluded, trailing spaces trimmed
  float width;
};

// Kerning applies only between neighbours inside the range. prev points at the font's glyph, so
// that reference has to outlive the next glyph call.
float advanceOf(Font& font, const std::vector<char32_t>& cps, std::size_t begin, std::size_t end, int px) {
  float w = 0.0f;
  const Font::Glyph* prev = nullptr;
  for (std::size_t i = begin; i < end; ++i) {
    const Font::Glyph& g = font.glyph(cps[i], px);
    if (prev) w += font.kerning(*prev, g, px);
    w += g.advance;
    prev = &g;
  }
  return w;
}

std::vector<Line> breakLines(Font& font, const std::vector<char32_t>& cps, int px, float wrapWidth) {
  std::vector<Line> lines;
  std::size_t start = 0;
  // The <= lets text ending in a newline produce a final empty line: "a\n" gives two lines.
  while (start <= cps.size()) {
    std::size_t hardEnd = start;
    while (hardEnd < cps.size() && cps[hardEnd] != U'\n') ++hardEnd;
    // Break [start, hardEnd) into wrapped pieces.
    std::size_t pos = start;
    // The body runs at least once, so a blank line between two newlines still gets an entry.
    do {
      std::size_t end = hardEnd;
      if (wrapWidth > 0.0f) {
        float w = 0.0f;
        std::size_t lastSpace = std::string_view::npos;
        const Font::Glyph* prev = nullptr;
        for (std::size_t i = pos; i < hardEnd; ++i) {
          const Font::Glyph& g = font.glyph(cps[i], px);
          const float step = g.advance + (prev ? font.kerning(*prev, g, px) : 0.0f);
          if (cps[i] == U' ') lastSpace = i;
          // i > pos puts at least one codepoint on each line, which keeps the loop advancing
          // however narrow the wrap. Spaces never trigger a break. With 10-pixel glyphs, no
          // kerning and a wrap of 35, "ab cd" overflows at 'c' and breaks at the space before it.
          if (w + step > wrapWidth && i > pos && cps[i] != U' ') {
            end = lastSpace != std::string_view::npos && lastSpace > pos ? lastSpace : i;
            break;
          }
          w += step;
          prev = &g;
        }
      }
      std::size_t trimmed = end;
      while (trimmed > pos && cps[trimmed - 1] == U' ' && wrapWidth > 0.0f) --trimmed;
      // Measured afresh, because w may include trimmed spaces or a word moved to the next line.
      lines.push_back({pos, trimmed, advanceOf(font, cps, pos, trimmed, px)});
      pos = end;
      while (wrapWidth > 0.0f && pos < hardEnd && cps[pos] == U' ') ++pos;  // a wrapped line starts at a word
    } while (pos < hardEnd);
    start = hardEnd + 1;
  }
  return lines;
}

}  // namespace

TextBlock layoutText(Font& font, std::string_view utf8, int pixelSize, float wrapWidth, HorizontalAlign align,
                     float alignWidth) {
  TextBlock block;
  const std::vector<char32_t> cps = decodeUtf8(utf8);
  // Without this, breakLines would return one empty line and the block would have height.
  if (cps.empty()) return block;
  const std::vector<Line> lines = breakLines(font, cps, pixelSize, wrapWidth);
  float widest = 0.0f;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  // A line wider than alignWidth gets a negative x when centred or right-aligned.
  const float boxWidth = alignWidth > 0.0f ? alignWidth : widest;
  const float lineHeight = font.lineHeight(pixelSize);
  const float ascent = font.ascent(pixelSize);
  block.lineCount = static_cast<int>(lines.size());
  block.size = {widest, lineHeight * lines.size()};
  block.glyphs.reserve(cps.size());
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = 0.0f;
    if (align == HorizontalAlign::Centre) x = (boxWidth - l.width) * 0.5f;
    if (align == HorizontalAlign::Right) x = boxWidth - l.width;
    // Each baseline is rounded from the exact sum, so rounding errors don't build up down the
    // block.
    const float baseline = std::floor(li * lineHeight + ascent + 0.5f);
    const Font::Glyph* prev = nullptr;
    for (std::size_t i = l.begin; i < l.end; ++i) {
      const Font::Glyph& g = font.glyph(cps[i], pixelSize);
      if (prev) x += font.kerning(*prev, g, pixelSize);
      // A glyph with a negative page gets no quad but still moves the pen.
      if (g.page >= 0) {
        PlacedGlyph pg;
        // Whole-pixel pen positions keep every glyph's texels on screen pixels, so small GUI text stays sharp.
        pg.topLeft = {std::floor(x + 0.5f) + g.offset.x, baseline + g.offset.y};
        pg.bottomRight = pg.topLeft + g.size;
        pg.uv0 = g.uv0;
        pg.uv1 = g.uv1;
        pg.page = g.page;
        block.glyphs.push_back(pg);
      }
      x += g.advance;
      prev = &g;
    }
  }
  return block;
}

glm::vec2 measureText(Font& font, std::string_view utf8, int pixelSize, float wrapWidth) {
  const std::vector<char32_t> cps = decodeUtf8(utf8);
  if (cps.empty()) return {0.0f, 0.0f};
  const std::vector<Line> lines = breakLines(font, cps, pixelSize, wrapWidth);
  float widest = 0.0f;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  return {widest, font.lineHeight(pixelSize) * lines.size()};
}

}  // namespace sniper::render
