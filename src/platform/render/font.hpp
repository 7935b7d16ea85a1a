// TrueType fonts through stb_truetype. Glyphs are rasterised on demand at each integer pixel size into atlas pages
// (white RGB, coverage in alpha) that the GUI batch and world text draw from. All of it is CPU work: text can be
// measured and laid out without a GL context.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.hpp"

struct stbtt_fontinfo;

namespace sniper::render {

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // nullptr and one diag line when the file is missing or is not a font.
  static std::shared_ptr<Font> load(const std::string& path);
  // The shared DejaVu Sans (or Bold). nullptr, with one diag line for the whole run, when it is not installed.
  static std::shared_ptr<Font> defaultFont(bool bold = false);

  // A rasterised glyph at one pixel size. Offsets are from the pen position on the baseline to the bitmap's top
  // left, in pixels with y down; uv0 is the top-left corner of the bitmap in its page, uv1 the bottom right.
  struct Glyph {
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};
    float advance = 0.0f;
    int page = -1;  // -1: nothing to draw (a space)
    int index = 0;  // glyph index in the font, for kerning
  };

  // `pixelSize` is the em size in pixels (as a font size in a text style), clamped to 1..512.
  const Glyph& glyph(char32_t codepoint, int pixelSize);
  float kerning(const Glyph& left, const Glyph& right, int pixelSize) const;
  float ascent(int pixelSize) const;      // baseline to top, pixels, positive
  float descent(int pixelSize) const;     // baseline to bottom, pixels, negative
  float lineHeight(int pixelSize) const;  // baseline to baseline

  // Atlas page `page` of a pixel size; null when it does not exist.
  std::shared_ptr<Texture> page(int pixelSize, int page) const;

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  Font();
  struct SizeCache;
  SizeCache& sizeCache(int pixelSize);
  float scaleFor(int pixelSize) const;

  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::map<int, std::unique_ptr<SizeCache>> sizes_;
};

}  // namespace sniper::render
