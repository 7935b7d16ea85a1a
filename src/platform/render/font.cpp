// Font loading and the per-size glyph atlases (shelf-packed pages that never move a glyph once placed, so UVs
// handed out earlier in a frame stay valid).
#include "platform/render/font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/diag.hpp"

namespace sniper::render {

namespace {

// stb_truetype trusts the file's table directory; check it points inside the file before handing the bytes over,
// so a truncated or foreign file is refused instead of read out of bounds.
bool plausibleFont(const std::vector<unsigned char>& d) {
  // Font files are big-endian: bytes 01 02 read as 258. Neither reader checks bounds, so each use
  // needs a size test before it.
  auto u16 = [&](std::size_t o) { return static_cast<std::uint32_t>(d[o] << 8 | d[o + 1]); };
  auto u32 = [&](std::size_t o) { return u16(o) << 16 | u16(o + 2); };
  if (d.size() < 12) return false;
  const std::uint32_t tag = u32(0);
  if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
  // A 12-byte header is followed by 16 bytes per table, so 10 tables need at least 172 bytes.
  const std::size_t tables = u16(4);
  if (tables == 0 || 12 + tables * 16 > d.size()) return false;
  for (std::size_t t = 0; t < tables; ++t) {
    const std::size_t entry = 12 + t * 16;
    // Held in 64 bits so the sum cannot wrap: offset 0xFFFFFFF0 plus length 0x20 would come to
    // 0x10 in 32 bits and pass the test.
    const std::uint64_t offset = u32(entry + 8), length = u32(entry + 12);
    if (offset + length > d.size()) return false;
  }
  return true;
}

}  // namespace

// Atlas of one pixel size. The shelf fields describe the last page only: shelfX and shelfY are the
// next free corner, shelfHeight the tallest padded glyph on the current shelf. Earlier pages
// receive no more glyphs.
struct Font::SizeCache {
  int pixelSize = 0;
  int pageSize = 512;
  std::vector<std::shared_ptr<Texture>> pages;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font() : info_(std::make_unique<stbtt_fontinfo>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diag("RENDER", "font '" + path + "' not found; text is skipped");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The order matters: the table check runs before stb_truetype sees the bytes. stb_truetype keeps
  // a pointer into data_ instead of a copy, so data_ must stay unchanged as long as info_ is used.
  if (!plausibleFont(font->data_) || !stbtt_InitFont(font->info_.get(), font->data_.data(), 0)) {
    diag("RENDER", "font '" + path + "' is not a TrueType font; text is skipped");
    return nullptr;
  }
  stbtt_GetFontVMetrics(font->info_.get(), &font->ascent_, &font->descent_, &font->lineGap_);
  return font;
}

std::shared_ptr<Font> Font::defaultFont(bool bold) {
  // Loaded once per run; a missing font is reported once and stays missing.
  static std::shared_ptr<Font> regular = load(kDefaultPath);
  // The first call loads both weights, whichever is asked for. A missing bold font gives null, not
  // the regular one.
  static std::shared_ptr<Font> heavy = load(kDefaultBoldPath);
  return bold ? heavy : regular;
}

// The pixel size is the height of the em square: 2048 units per em at 32 px gives 0.015625. The
// clamp matches the one in glyph() and page(), so metrics and atlases agree.
float Font::scaleFor(int pixelSize) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(std::clamp(pixelSize, 1, 512)));
}

float Font::ascent(int pixelSize) const { return ascent_ * scaleFor(pixelSize); }
float Font::descent(int pixelSize) const { return descent_ * scaleFor(pixelSize); }
// Descent is normally negative, so subtracting it adds: 1900, -500 and no gap make 2400 units, or
// 37.5 px at scale 0.015625.
float Font::lineHeight(int pixelSize) const { return (ascent_ - descent_ + lineGap_) * scaleFor(pixelSize); }

float Font::kerning(const Glyph& left, const Glyph& right, int pixelSize) const {
  return stbtt_GetGlyphKernAdvance(info_.get(), left.index, right.index) * scaleFor(pixelSize);
}

// Expects a size that is already clamped, as glyph() passes it.
Font::SizeCache& Font::sizeCache(int pixelSize) {
  auto& slot = sizes_[pixelSize];
  if (!slot) {
    slot = std::make_unique<SizeCache>();
    slot->pixelSize = pixelSize;
    slot->pageSize = pixelSize > 64 ? 1024 : 512;
  }
  return *slot;
}

// Only looks up and creates nothing, so it returns null until glyph() has placed something at this
// size.
std::shared_ptr<Texture> Font::page(int pixelSize, int page) const {
  auto it = sizes_.find(std::clamp(pixelSize, 1, 512));
  if (it == sizes_.end() || page < 0 || page >= static_cast<int>(it->second->pages.size())) return nullptr;
  return it->second->pages[page];
}

// Draws a glyph on first request and answers from the cache afterwards. The returned reference
// survives later insertions, since an unordered_map does not move its elements when it grows.
const Font::Glyph& Font::glyph(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  SizeCache& cache = sizeCache(pixelSize);
  if (auto it = cache.glyphs.find(codepoint); it != cache.glyphs.end()) return it->second;

  Glyph g;
  if (codepoint < 0x20) {  // control characters draw nothing; a tab is four spaces wide
    // Recurses once at most, because a space is not a control character.
    if (codepoint == U'\t') g.advance = glyph(U' ', pixelSize).advance * 4.0f;
    return cache.glyphs.emplace(codepoint, g).first->second;
  }
  // Index 0 means the font lacks the character; its missing-glyph shape is then drawn.
  g.index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  const float scale = scaleFor(pixelSize);
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), g.index, &advance, &bearing);
  g.advance = advance * scale;

  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), g.index, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  const int pad = 1;
  // A blank glyph such as a space, or one too large for a page, skips the atlas but keeps its
  // advance.
  if (w > 0 && h > 0 && w + 2 * pad <= cache.pageSize && h + 2 * pad <= cache.pageSize) {
    // Runs before the page test, which needs the new shelfY. On a 512 page with shelfX at 500, a
    // glyph 20 wide needs 22 and starts a new shelf.
    if (cache.shelfX + w + 2 * pad > cache.pageSize) {  // next shelf
      cache.shelfX = 0;
      cache.shelfY += cache.shelfHeight;
      cache.shelfHeight = 0;
    }
    if (cache.pages.empty() || cache.shelfY + h + 2 * pad > cache.pageSize) {  // next page
      cache.pages.push_back(Texture::fromImage(Image(cache.pageSize, cache.pageSize, glm::u8vec4(255, 255, 255, 0)),
                                               {TextureFilter::Bilinear, TextureWrap::Clamp, false}));
      cache.shelfX = cache.shelfY = cache.shelfHeight = 0;
    }
    const int page = static_cast<int>(cache.pages.size()) - 1;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), w, h, w, scale, scale, g.index);
    const int px = cache.shelfX + pad, py = cache.shelfY + pad;
    cache.pages[page]->modify([&](Image& img) {
      for (int y = 0; y < h; ++y) {
        // Only alpha is written. The colour stays white even where alpha is zero, so bilinear
        // filtering does not darken the edges.
        for (int x = 0; x < w; ++x) img.data()[((py + y) * img.width() + px + x) * 4 + 3] = coverage[y * w + x];
      }
    });
    const float inv = 1.0f / cache.pageSize;
    // UV v grows up the texture, while page rows grow down: row r sits at v = 1 - r / size.
    g.uv0 = {px * inv, 1.0f - py * inv};
    // uv0 is the top left corner and uv1 the bottom right: with py = 1 and h = 30 on a 512 page, v
    // runs from about 0.998 down to 0.939.
    g.uv1 = {(px + w) * inv, 1.0f - (py + h) * inv};
    g.offset = {static_cast<float>(x0), static_cast<float>(y0)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    g.page = page;
    cache.shelfX += w + 2 * pad;
    // The tallest glyph sets where the next shelf starts: heights 20 and 30 give 32 with padding.
    cache.shelfHeight = std::max(cache.shelfHeight, h + 2 * pad);
  }
  return cache.glyphs.emplace(codepoint, g).first->second;
}

}  // namespace sniper::render
