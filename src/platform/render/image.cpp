// Image storage and PNG output through stb_image_write.
#include "platform/render/image.hpp"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/core/diag.hpp"

namespace sniper::render {

// Stores a picture as one block of RGBA bytes, with bounds-checked pixel access, a vertical flip
// and PNG output. The constructor clamps the size before allocating, so the buffer holds exactly
// width x height x 4 bytes, and the other methods compute their offsets from that layout.
Image::Image(int width, int height, glm::u8vec4 fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

glm::u8vec4 Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // The row is widened to size_t before multiplying, so large pictures don't overflow int. In a
  // picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, glm::u8vec4 rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = rgba.r;
  p[1] = rgba.g;
  p[2] = rgba.b;
  p[3] = rgba.a;
}

void Image::flipVertically() {
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
  // stays.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* a = &pixels_[y * row];
    std::uint8_t* b = &pixels_[(height_ - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

bool Image::writePng(const std::string& path) const {
  if (empty()) {
    diag("RENDER", "cannot write an empty image to '" + path + "'");
    return false;
  }
  // Written through a stream whose state is checked at the end: stb's own file writer ignores failed writes, so a
  // picture on a full disk would count as written.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  bool encoded = false;
  if (out) {
    encoded = stbi_write_png_to_func(
                  [](void* stream, void* data, int size) {
                    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
                  },
                  &out, width_, height_, 4, pixels_.data(), width_ * 4) != 0;
    // Closing flushes buffered bytes, so a late write error shows in the stream state only after
    // this. The check below must stay behind it.
    out.close();
  }
  if (!encoded || !out) {
    diag("RENDER", "cannot write PNG '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace sniper::render
