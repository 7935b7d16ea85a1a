// Seamlessly tiling surfaces for the city: asphalt, concrete, brick, window facades, grass and plain noise. All
// noise here wraps at the texture's edge so a material can repeat them across a whole street.
#include <cmath>

#include "game/assets/texture_painters.hpp"
#include "platform/render/procedural_canvas.hpp"

namespace sniper::art {
using namespace render;

namespace {

// Each surface is filled pixel by pixel from noise in 0..1 coordinates, and some then get shapes
// drawn on top. Tiling rests on three things: noise that wraps, layouts that divide the texture
// evenly, and fillWrapped for strokes that may cross an edge. All variation comes from fixed
// seeds, with a different seed for each use so that patterns do not line up. The painters share
// only constants and small helpers.
constexpr int kSize = 512;

// Sampling at the pixel's centre keeps the first and last columns half a pixel from the seam, so
// neither repeats the other when the texture tiles.
glm::vec2 uvOf(int x, int y, int size) { return {(x + 0.5f) / size, (y + 0.5f) / size}; }

// The clamp catches tints above 1, such as the 1.04 blue of asphalt, and leaves alpha at 1.
glm::vec4 grey(float v, glm::vec3 tint = glm::vec3(1.0f)) { return {glm::clamp(tint * v, 0.0f, 1.0f), 1.0f}; }

// Draws a small shape and its copies across the wrapped edges, so strokes near an edge continue on the far side.
template <typename Sdf>
void fillWrapped(Canvas& cv, glm::vec2 centre, float reach, glm::vec4 colour, Sdf&& dist) {
  const float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
  // Tries nine placements, the shape itself and its shifts by one texture size in each direction.
  // The caller's reach must cover the whole shape from its centre, since both the skip test and
  // the box rely on it.
  for (float ox : {-w, 0.0f, w}) {
    for (float oy : {-h, 0.0f, h}) {
      const glm::vec2 c = centre + glm::vec2(ox, oy);
      // With a width of 512, a shape at x = 510 with reach 6 is kept at 510 and also at -2, where
      // it spills back over the left edge; the copy at 1022 is skipped.
      if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > w || c.y - reach > h) continue;
      const glm::vec2 off(ox, oy);
      // The distance function still works in the original position, so the point is shifted back
      // by the copy's offset.
      cv.fill([&](glm::vec2 p) { return dist(p - off); }, colour,
              {c.x - reach - 2, c.y - reach - 2, c.x + reach + 2, c.y + reach + 2});
    }
  }
}

}  // namespace

Image asphalt() {
  Canvas cv(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 uv = uvOf(x, y, kSize);
      float v = 0.21f + 0.10f * (tileFbm(uv, 4, 5, 1u) - 0.5f);
      v += 0.05f * (tileNoise(uv, 128, 3u) - 0.5f);
      const float grain = hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 2u);
      // The brightest 6% of grains gain between 0 and 0.12 in proportion: a grain of 0.97 adds
      // 0.06.
      if (grain > 0.94f) v += 0.12f * (grain - 0.94f) / 0.06f;  // pale stones in the mix
      if (grain < 0.05f) v -= 0.05f;
      // This multiplies after the grains are added, so stones inside a patch darken with it
      // instead of shining through.
      if (tileFbm(uv, 3, 3, 4u) > 0.66f) v *= 0.82f;  // old oil and tar patches
      cv.set(x, y, grey(v, {1.0f, 1.0f, 1.04f}));
    }
  }
  return cv.toImage();
}

Image concrete() {
  Canvas cv(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 uv = uvOf(x, y, kSize);
      float v = 0.60f + 0.13f * (tileFbm(uv, 3, 5, 10u) - 0.5f) + 0.05f * (tileNoise(uv, 64, 11u) - 0.5f);
      if (hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 12u) < 0.015f) v -= 0.14f;
      // Formwork joints along the tile edges: each repeat reads as one cast panel.
      const float edge = std::min({static_cast<float>(x), static_cast<float>(y), kSize - 1.0f - x, kSize - 1.0f - y});
      v -= 0.10f * (1.0f - smooth(1.0f, 3.5f, edge));
      cv.set(x, y, grey(v, {1.0f, 0.98f, 0.94f}));
    }
  }
  // Holes at a quarter and three quarters stay 256 pixels apart even across the seam, which gives
  // an even grid over many repeats.
  for (float tx : {0.25f, 0.75f}) {
    for (float ty : {0.25f, 0.75f}) {
      const glm::vec2 c(tx * kSize, ty * kSize);
      cv.fill([&](glm::vec2 p) { return sdf::circle(p, c, 6.0f); }, {0.32f, 0.31f, 0.29f, 0.85f},
              {c.x - 10, c.y - 10, c.x + 10, c.y + 10}, 1.5f);
    }
  }
  return cv.toImage();
}

Image brick() {
  Canvas cv(kSize, kSize);
  // The row count must stay even: odd rows are shifted, so the last row has to differ from the
  // first row of the next repeat.
  const int rows = 8, perRow = 4;
  const float bw = static_cast<float>(kSize) / perRow, bh = static_cast<float>(kSize) / rows, mortar = 2.6f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      const int row = static_cast<int>(p.y / bh);
      const float shifted = p.x + (row % 2 ? bw * 0.5f : 0.0f);
      // The remainder wraps the brick cut by the right edge. In a shifted row x = 511.5 becomes
      // 575.5, column 4, which turns into 0, so both halves share one id and one colour.
      const int col = static_cast<int>(shifted / bw) % perRow;
      const glm::vec2 local(std::fmod(shifted, bw), std::fmod(p.y, bh));
      const float edge = std::min({local.x, local.y, bw - local.x, bh - local.y});
      const glm::vec2 uv = uvOf(x, y, kSize);
      const auto id = static_cast<std::uint32_t>(row * perRow + col);
      const float tone = hash01(id, 20u), hue = hash01(id, 21u);
      glm::vec3 brickColour = glm::mix(glm::vec3(0.50f, 0.22f, 0.16f), glm::vec3(0.64f, 0.34f, 0.23f), hue);
      brickColour *= 0.85f + 0.3f * tone;
      brickColour *= 0.92f + 0.16f * tileFbm(uv, 16, 3, 22u);
      brickColour *= 0.82f + 0.18f * smooth(mortar, mortar + 5.0f, edge);  // worn, darker edges
      const glm::vec3 mortarColour = glm::vec3(0.68f, 0.66f, 0.62f) * (0.9f + 0.2f * tileNoise(uv, 128, 23u));
      // Mortar fades out between 1.9 and 3.3 pixels from the brick's side. Since both neighbours
      // give up about 2.6 pixels, a joint is roughly 5 pixels wide.
      const float m = 1.0f - smooth(mortar - 0.7f, mortar + 0.7f, edge);
      cv.set(x, y, {glm::mix(brickColour, mortarColour, m), 1.0f});
    }
  }
  return cv.toImage();
}

Image windowGrid() {
  Canvas cv(kSize, kSize);
  const int cells = 4;
  const float cell = static_cast<float>(kSize) / cells;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 uv = uvOf(x, y, kSize);
      float v = 0.70f + 0.08f * (tileFbm(uv, 4, 4, 30u) - 0.5f);
      const float ly = std::fmod(y + 0.5f, cell);
      if (ly > cell - 12.0f) v *= 0.86f;  // floor slab between storeys
      cv.set(x, y, grey(v, {1.0f, 0.95f, 0.86f}));
    }
  }
  for (int cy = 0; cy < cells; ++cy) {
    for (int cx = 0; cx < cells; ++cx) {
      const glm::vec2 o(cx * cell, cy * cell);
      // In a 128 pixel cell the glass covers 24 to 104 across and 18 to 98 down. Frame and sill
      // also stay within the cell, so nothing here needs wrapping.
      const glm::vec2 lo = o + glm::vec2(24.0f, 18.0f), hi = o + glm::vec2(cell - 24.0f, cell - 30.0f);
      const glm::vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
      const auto id = static_cast<std::uint32_t>(cy * cells + cx);
      const float kind = hash01(id, 31u);
      // One hash value decides the kind of window. The ranges for blinds, 0.55 to 0.8, and for
      // light, above 0.88, do not meet, so a lit window has no blind. Blinds cover 25% to 75% of
      // the height.
      const float blind = kind > 0.55f && kind < 0.8f ? 0.25f + 0.5f * hash01(id, 32u) : 0.0f;
      const bool lit = kind > 0.88f;
      // Sill, frame, then glass reflecting a sky gradient with a diagonal sheen.
      const glm::vec2 sill = centre + glm::vec2(0, half.y + 5);
      cv.fill(
          [&](glm::vec2 p) {
            return sdf::roundedBox(p, sill, {half.x + 6, 3.5f}, 1.0f);
          },
          {0.84f, 0.82f, 0.78f, 1.0f}, {lo.x - 10, hi.y, hi.x + 10, hi.y + 12});
      // Painted after the sill and before the glass: it overlaps the sill's upper edge, and the
      // glass then leaves 4 pixels of it showing all round.
      cv.fill([&](glm::vec2 p) { return sdf::roundedBox(p, centre, half + 4.0f, 1.0f); }, {0.24f, 0.25f, 0.27f, 1.0f},
              {lo.x - 8, lo.y - 8, hi.x + 8, hi.y + 8});
      cv.paint([&](glm::vec2 p) { return sdf::roundedBox(p, centre, half, 0.5f); },
               [&](glm::vec2 p) {
                 const float t = (p.y - lo.y) / (hi.y - lo.y);
                 glm::vec3 glass = glm::mix(glm::vec3(0.58f, 0.70f, 0.82f), glm::vec3(0.20f, 0.27f, 0.36f), t);
                 if (lit) glass = glm::mix(glm::vec3(0.95f, 0.84f, 0.55f), glm::vec3(0.75f, 0.58f, 0.33f), t);
                 // Tested after the lit colour so a blind replaces whatever glass is behind it;
                 // the sine adds faint slats.
                 if (t < blind) glass = glm::vec3(0.78f, 0.76f, 0.70f) * (0.9f + 0.1f * std::sin(p.y * 1.6f));
                 // The band follows the line x = 20 + 0.8 * y within the pane, at full strength up
                 // to 2 pixels from it and gone at 8.
                 const float sheen = smooth(0.0f, 6.0f, 8.0f - std::abs((p.x - lo.x) - (p.y - lo.y) * 0.8f - 20.0f));
                 return glm::vec4(glass + sheen * 0.12f, 1.0f);
               },
               {lo.x - 2, lo.y - 2, hi.x + 2, hi.y + 2});
      cv.fill(
          [&](glm::vec2 p) {
            return sdf::roundedBox(p, centre, {1.8f, half.y}, 0.0f);
          },
          {0.24f, 0.25f, 0.27f, 1.0f}, {lo.x, lo.y - 2, hi.x, hi.y + 2});
    }
  }
  return cv.toImage();
}

Image grass() {
  Canvas cv(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 uv = uvOf(x, y, kSize);
      const float n = tileFbm(uv, 4, 5, 40u);
      glm::vec3 g = glm::mix(glm::vec3(0.22f, 0.38f, 0.13f), glm::vec3(0.36f, 0.52f, 0.19f), n);
      g *= 0.9f + 0.2f * tileNoise(uv, 128, 41u);
      if (tileFbm(uv, 3, 3, 42u) > 0.67f) g = glm::mix(g, glm::vec3(0.45f, 0.42f, 0.24f), 0.35f);  // dry patches
      cv.set(x, y, {g, 1.0f});
    }
  }
  for (std::uint32_t i = 0; i < 5000; ++i) {
    const glm::vec2 base(hash01(i, 43u) * kSize, hash01(i, 44u) * kSize);
    // Blades lean up to 0.55 radians, about 31 degrees, to either side of upright.
    const float angle = (hash01(i, 45u) - 0.5f) * 1.1f;
    const float len = 4.0f + hash01(i, 46u) * 8.0f;
    const glm::vec2 tip = base + glm::vec2(std::sin(angle), -std::cos(angle)) * len;
    const bool light = hash01(i, 47u) > 0.5f;
    const glm::vec4 col = light ? glm::vec4(0.48f, 0.66f, 0.26f, 0.55f) : glm::vec4(0.12f, 0.25f, 0.07f, 0.5f);
    // The reach is measured from the blade's middle, so half the length plus 2 pixels covers both
    // ends and the stroke's thickness.
    fillWrapped(cv, (base + tip) * 0.5f, len * 0.5f + 2.0f, col,
                [&](glm::vec2 p) { return sdf::segment(p, base, tip, 0.6f); });
  }
  return cv.toImage();
}

Image noise() {
  const int n = 256;
  Canvas cv(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float v = tileFbm(uvOf(x, y, n), 4, 6, 99u);
      // Stretches the contrast 1.8 times around the middle: 0.3 becomes 0.14, while 0.8 would give
      // 1.04 and is cut to 1.
      cv.set(x, y, grey(std::clamp((v - 0.5f) * 1.8f + 0.5f, 0.0f, 1.0f)));
    }
  }
  return cv.toImage();
}

}  // namespace sniper::art
