// The canvas maths: polygon distances, hashed noise and compositing.
#include "platform/render/procedural_canvas.hpp"

#include "platform/render/font.hpp"
#include "platform/render/text_layout.hpp"

namespace sniper::render {

namespace sdf {

// Keeps the smallest squared distance to an edge and flips the sign at each edge that a horizontal
// ray from p crosses, so an odd number of crossings ends negative, meaning inside. Either winding
// works, and the last vertex joins back to the first.
float polygon(glm::vec2 p, std::span<const glm::vec2> v) {
  // Too few corners to enclose anything: a huge positive distance gives zero coverage in
  // Canvas::paint.
  if (v.size() < 3) return 1e9f;
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const glm::vec2 e = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // One end is tested with >= and the other with <, so a vertex exactly level with p counts for
    // just one of two edges passing through it.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float arc(glm::vec2 p, glm::vec2 c, float r, float halfWidth, float fromDegrees, float toDegrees) {
  const glm::vec2 q = p - c;
  // Angle of q measured from "up" (screen -y), clockwise.
  const float a = std::atan2(q.x, -q.y) * 57.2957795f;
  const float mid = (fromDegrees + toDegrees) * 0.5f, half = (toDegrees - fromDegrees) * 0.5f;
  // Wraps the offset from the middle angle into -180..180. With a = -170 and mid = 170, 200 - 180
  // gives 20, not -340. fmod keeps the sign of its input, so a - mid must not fall below -540.
  float rel = std::fmod(a - mid + 540.0f, 360.0f) - 180.0f;
  if (std::abs(rel) <= half) return std::abs(glm::length(q) - r) - halfWidth;
  // Beyond the ends: distance to the nearer end cap.
  auto endPoint = [&](float deg) {
    const float rad = deg / 57.2957795f;
    return c + glm::vec2(std::sin(rad), -std::cos(rad)) * r;
  };
  return std::min(glm::length(p - endPoint(fromDegrees)), glm::length(p - endPoint(toDegrees))) - halfWidth;
}

}  // namespace sdf

float hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The offsets on b and c keep their terms from vanishing when those arguments are left at 0.
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the result covers 0 to 1 with both ends included.
  return (h & 0xFFFFFFu) / 16777215.0f;
}

float tileNoise(glm::vec2 uv, int period, std::uint32_t seed) {
  const glm::vec2 p = uv * static_cast<float>(period);
  const glm::vec2 i = glm::floor(p), f = p - i;
  // Smoothstep weights have zero slope at lattice points, which hides creases between cells.
  const glm::vec2 u = f * f * (3.0f - 2.0f * f);
  auto lattice = [&](int x, int y) {
    // The second modulus handles negatives: with period 4, x = -1 gives 3, and x = 4 gives 0, so
    // opposite edges share values.
    const auto wx = static_cast<std::uint32_t>(((x % period) + period) % period);
    const auto wy = static_cast<std::uint32_t>(((y % period) + period) % period);
    return hash01(wx, wy, seed);
  };
  const int ix = static_cast<int>(i.x), iy = static_cast<int>(i.y);
  const float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
  return (a + (b - a) * u.x) + ((c + (d - c) * u.x) - (a + (b - a) * u.x)) * u.y;
}

float tileFbm(glm::vec2 uv, int period, int octaves, std::uint32_t seed) {
  float sum = 0.0f, amp = 0.5f, norm = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    // Doubling the period keeps each octave tileable; the seed step gives each its own lattice.
    sum += amp * tileNoise(uv, period << o, seed + static_cast<std::uint32_t>(o) * 101u);
    norm += amp;
    amp *= 0.5f;
  }
  // Dividing by the summed weights (0.875 for three octaves) keeps the result in 0..1; octaves
  // must be at least 1.
  return sum / norm;
}

Canvas::Canvas(int width, int height, glm::vec4 fill)
    : width_(width),
      height_(height),
      px_(static_cast<std::size_t>(width) * height, glm::vec4(glm::vec3(fill) * fill.a, fill.a)) {}

void Canvas::blend(int x, int y, glm::vec4 c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  glm::vec4& d = px_[static_cast<std::size_t>(y) * width_ + x];
  // Half-transparent red over opaque blue stores (0.5, 0, 0.5, 1).
  d = glm::vec4(glm::vec3(c) * a, a) + d * (1.0f - a);
}

// Coordinates outside the canvas read the nearest edge pixel, whereas blend() and set() ignore
// them.
glm::vec4 Canvas::get(int x, int y) const {
  const std::size_t row = static_cast<std::size_t>(std::clamp(y, 0, height_ - 1));
  const glm::vec4 p = px_[row * width_ + std::clamp(x, 0, width_ - 1)];
  return p.a > 1e-6f ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.0f);
}

// Replaces the pixel, alpha included, instead of compositing over it.
void Canvas::set(int x, int y, glm::vec4 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  px_[static_cast<std::size_t>(y) * width_ + x] = glm::vec4(glm::vec3(c) * c.a, c.a);
}

void Canvas::text(Font* font, std::string_view utf8, glm::vec2 centre, int pixelSize, glm::vec4 colour) {
  if (!font) return;
  const TextBlock block = layoutText(*font, utf8, pixelSize, 0.0f, HorizontalAlign::Centre);
  // A whole-pixel origin lets glyph pixels be copied one to one, without resampling.
  const glm::vec2 origin = glm::floor(centre - block.size * 0.5f + 0.5f);
  for (const PlacedGlyph& g : block.glyphs) {
    const std::shared_ptr<Texture> page = font->page(pixelSize, g.page);
    if (!page) continue;
    const Image& img = page->image();
    const int sx = static_cast<int>(std::lround(g.uv0.x * img.width()));
    // v counts up from the bottom but image rows count down from the top, so v = 0.75 on a
    // 256-pixel page is row 64.
    const int sy = static_cast<int>(std::lround((1.0f - g.uv0.y) * img.height()));
    const int w = static_cast<int>(g.bottomRight.x - g.topLeft.x), h = static_cast<int>(g.bottomRight.y - g.topLeft.y);
    const int dx = static_cast<int>(origin.x + g.topLeft.x), dy = static_cast<int>(origin.y + g.topLeft.y);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) blend(dx + x, dy + y, colour, img.pixel(sx + x, sy + y).a / 255.0f);
    }
  }
}

Image Canvas::toImage() const {
  Image img(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const glm::vec4 c = get(x, y);
      // Adding 0.5 before the truncating conversion rounds to nearest: 0.5 becomes 128, and 1.0
      // stays 255.
      img.setPixel(x, y, glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  }
  return img;
}

}  // namespace sniper::render
