// A small CPU painter for the textures the game draws for itself: anti-aliased shapes from signed distance
// functions, premultiplied source-over compositing, tileable value noise and text from a font. The painters
// registered through procedural_textures.hpp are written with it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/image.hpp"

namespace sniper::render {

class Font;

// Part of every cached texture's key: raise it when a change in this kit changes what painters make, and every
// player's cached textures are painted again.
inline constexpr std::uint32_t kPaintKitVersion = 1;

// Signed distances in pixels: negative inside.
namespace sdf {
inline float circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
inline float ring(glm::vec2 p, glm::vec2 c, float r, float halfWidth) {
  return std::abs(glm::length(p - c) - r) - halfWidth;
}
inline float roundedBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p - c) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}
// Exact distance to a simple polygon.
float polygon(glm::vec2 p, std::span<const glm::vec2> v);
// Part of a ring between two angles (degrees, 0 = up, clockwise on screen).
float arc(glm::vec2 p, glm::vec2 c, float r, float halfWidth, float fromDegrees, float toDegrees);
}  // namespace sdf

// Tileable value noise in 0..1 with a lattice of `period` cells across the unit square (wraps at 1).
float tileNoise(glm::vec2 uv, int period, std::uint32_t seed);
float tileFbm(glm::vec2 uv, int period, int octaves, std::uint32_t seed);
float hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

class Canvas {
 public:
  Canvas(int width, int height, glm::vec4 fill = glm::vec4(0.0f));
  int width() const { return width_; }
  int height() const { return height_; }

  // Source-over of a straight-alpha colour at pixel (x, y) with a 0..1 coverage.
  void blend(int x, int y, glm::vec4 colour, float coverage = 1.0f);
  glm::vec4 get(int x, int y) const;  // straight alpha
  void set(int x, int y, glm::vec4 colour);

  // Paints where sdf(p) < 0 with anti-aliased edges; `colourAt(p)` may vary the colour. Only pixels inside the
  // box (x0, y0, x1, y1) are visited; pass the shape's bounds padded by a pixel or two.
  template <typename Sdf, typename ColourAt>
  void paint(Sdf&& dist, ColourAt&& colourAt, glm::vec4 box, float softness = 1.0f) {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(box.z)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(box.w)));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        const float d = dist(p);
        const float cov = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
        if (cov > 0.0f) blend(x, y, colourAt(p), cov);
      }
    }
  }
  template <typename Sdf>
  void fill(Sdf&& dist, glm::vec4 colour, glm::vec4 box, float softness = 1.0f) {
    paint(
        dist, [&](glm::vec2) { return colour; }, box, softness);
  }
  glm::vec4 everywhere() const { return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}; }

  // Text centred on `centre` (pixels); nothing when the font is missing.
  void text(Font* font, std::string_view utf8, glm::vec2 centre, int pixelSize, glm::vec4 colour);

  Image toImage() const;

 private:
  int width_, height_;
  std::vector<glm::vec4> px_;  // premultiplied
};

inline glm::vec4 mixColour(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
inline float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace sniper::render
