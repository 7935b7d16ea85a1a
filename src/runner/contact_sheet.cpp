/*
 * Builds one picture from a list of labelled screenshots and saves it as a PNG. The grid is sized
 * from the number of entries, then each screenshot is loaded, shrunk and copied into its cell. An
 * entry whose picture is absent or cannot be decoded gets a grey block with a message, and the
 * rest of the sheet still goes ahead. Only a failed write of the finished sheet makes the call
 * return false.
 */
#include "runner/contact_sheet.hpp"

#include <algorithm>
#include <vector>

#include "platform/render/image.hpp"

// stb's header-only code comes as static functions in this file, most of which the sheet does not use.
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_easy_font.h>
#include <stb_image.h>

namespace sniper {
namespace {

constexpr int kColumns = 4;
constexpr int kGap = 8;
constexpr int kLabelHeight = 30;
constexpr int kTextScale = 2;
const glm::u8vec4 kBackground{24, 26, 30, 255};
const glm::u8vec4 kMissing{70, 72, 78, 255};
const glm::u8vec4 kInk{235, 235, 225, 255};

// Clips the rectangle to the image, so callers may pass one that hangs over an edge; text that
// runs past the sheet is simply cut off there.
void fill(render::Image& img, int x0, int y0, int w, int h, glm::u8vec4 c) {
  for (int y = std::max(0, y0); y < std::min(img.height(), y0 + h); ++y) {
    for (int x = std::max(0, x0); x < std::min(img.width(), x0 + w); ++x) img.setPixel(x, y, c);
  }
}

// Text in the little stroke font of stb_easy_font, whose quads are axis-aligned rectangles.
void drawText(render::Image& img, int x, int y, const std::string& text) {
  std::vector<char> buffer(text.size() * 300 + 64);
  char* str = const_cast<char*>(text.c_str());
  const int quads = stb_easy_font_print(0, 0, str, nullptr, buffer.data(), static_cast<int>(buffer.size()));
  struct Vertex {
    float x, y, z;
    unsigned char c[4];
  };
  // The struct must match the 16 bytes the font library writes for each vertex: three floats and
  // four colour bytes. Four vertices make one quad, and corners 0 and 2 are opposite, so they give
  // the whole rectangle.
  const auto* v = reinterpret_cast<const Vertex*>(buffer.data());
  for (int q = 0; q < quads; ++q) {
    const Vertex* quad = v + q * 4;
    const int qx0 = static_cast<int>(quad[0].x), qy0 = static_cast<int>(quad[0].y);
    const int qx1 = static_cast<int>(quad[2].x), qy1 = static_cast<int>(quad[2].y);
    fill(img, x + qx0 * kTextScale, y + qy0 * kTextScale, (qx1 - qx0) * kTextScale, (qy1 - qy0) * kTextScale, kInk);
  }
}

bool blit(render::Image& img, int x0, int y0, const std::string& png) {
  if (png.empty()) return false;
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels fixes the stride at four bytes a pixel, whatever the file itself holds.
  unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
  if (!pixels) return false;
  // Each cell pixel averages the block of shot pixels it covers, whatever size the shot came out at.
  for (int y = 0; y < kSheetShotHeight; ++y) {
    for (int x = 0; x < kSheetShotWidth; ++x) {
      // A shot 960 wide gives cell pixel 10 the source columns 20 and 21. A shot narrower than the
      // cell would give an empty range, so at least one column is taken.
      const int sx0 = x * w / kSheetShotWidth, sx1 = std::max(sx0 + 1, (x + 1) * w / kSheetShotWidth);
      const int sy0 = y * h / kSheetShotHeight, sy1 = std::max(sy0 + 1, (y + 1) * h / kSheetShotHeight);
      int sum[3] = {0, 0, 0}, n = 0;
      for (int sy = sy0; sy < std::min(sy1, h); ++sy) {
        for (int sx = sx0; sx < std::min(sx1, w); ++sx) {
          const unsigned char* p = pixels + (static_cast<size_t>(sy) * w + sx) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++n;
        }
      }
      n = std::max(n, 1);
      img.setPixel(x0 + x, y0 + y,
                   {static_cast<unsigned char>(sum[0] / n), static_cast<unsigned char>(sum[1] / n),
                    static_cast<unsigned char>(sum[2] / n), 255});
    }
  }
  stbi_image_free(pixels);
  return true;
}

}  // namespace

bool writeContactSheet(const std::vector<SheetEntry>& entries, const std::string& pngPath, std::string& why) {
  const int n = std::max<int>(1, static_cast<int>(entries.size()));
  const int columns = std::min(kColumns, n);
  // Rounds up: 5 entries make 4 columns and (5 + 3) / 4 = 2 rows. With no entries n is still 1,
  // which avoids a division by zero and leaves room for the message.
  const int rows = (n + columns - 1) / columns;
  const int cellW = kSheetShotWidth + kGap, cellH = kSheetShotHeight + kLabelHeight + kGap;
  render::Image sheet(kGap + columns * cellW, kGap + rows * cellH, kBackground);
  if (entries.empty()) drawText(sheet, kGap * 2, kGap * 2, "no playable level yet");
  for (size_t i = 0; i < entries.size(); ++i) {
    const int x = kGap + static_cast<int>(i % columns) * cellW;
    const int y = kGap + static_cast<int>(i / columns) * cellH;
    if (!blit(sheet, x, y, entries[i].png)) {
      fill(sheet, x, y, kSheetShotWidth, kSheetShotHeight, kMissing);
      drawText(sheet, x + 16, y + kSheetShotHeight / 2 - 8, "no picture (the run failed or has no renderer)");
    }
    drawText(sheet, x + 4, y + kSheetShotHeight + 8, entries[i].label);
  }
  if (!sheet.writePng(pngPath)) {
    why = "cannot write '" + pngPath + "'";
    return false;
  }
  return true;
}

}  // namespace sniper
