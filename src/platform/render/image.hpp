// CPU-side RGBA8 pixels: what procedural textures are drawn into, what glyph atlases live in and what a screenshot
// reads back into. Row 0 is the TOP row (as in a PNG file); textures flip on upload so that UV (0,0) is the bottom
// left of the picture.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace sniper::render {

class Image {
 public:
  Image() = default;
  // A width x height picture filled with `fill` (0..255 per channel). Negative sizes are taken as 0.
  Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Pixel access; x grows right, y grows DOWN from the top row. Out-of-range reads give transparent black.
  glm::u8vec4 pixel(int x, int y) const;
  void setPixel(int x, int y, glm::u8vec4 rgba);

  // Straight RGBA bytes, row-major from the top row, 4 bytes per pixel.
  const std::uint8_t* data() const { return pixels_.data(); }
  std::uint8_t* data() { return pixels_.data(); }

  // Mirror top to bottom (GL reads and writes rows bottom-up).
  void flipVertically();

  // Writes a PNG; false (and one diag line) when the file cannot be written or the image is empty.
  bool writePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace sniper::render
