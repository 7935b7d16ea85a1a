// Painters for the HUD and controls: crosshair, scope, blood overlay, lock ring, target marker, touch pads, zoom
// dial faces, buttons, panels and the fire ramp of explosions.
#include <array>
#include <string>

#include "game/assets/texture_painters.hpp"
#include "platform/render/font.hpp"
#include "platform/render/procedural_canvas.hpp"

namespace sniper::art {
using namespace render;

namespace {

// Painters here each build their own canvas, lay shapes on it from back to front and return the
// result through toImage, so they share no mutable state. Shapes are distance functions in pixels,
// negative inside and positive outside, with y growing downwards. Small helpers pair such a
// function with a box that bounds it, while gradients and noise go through paint or set. Drawing
// order carries the look: shadows go down first and coloured strokes cover them. Random-looking
// detail comes from hashes of loop indices, not from a running generator.
constexpr float kPi = 3.14159265f;

glm::vec4 around(glm::vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
glm::vec4 spanBox(glm::vec2 a, glm::vec2 b, float pad) {
  return {std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad};
}
// A point at `degrees` (0 = up, clockwise) and radius r from c.
glm::vec2 polar(glm::vec2 c, float degrees, float r) {
  // The sine goes to x and the negated cosine to y because y grows downwards: 0 degrees gives (0,
  // -r), straight up, and 90 degrees gives (r, 0), to the right.
  const float a = degrees * kPi / 180.0f;
  return c + glm::vec2(std::sin(a), -std::cos(a)) * r;
}

void line(Canvas& cv, glm::vec2 a, glm::vec2 b, float halfWidth, glm::vec4 colour, float softness = 1.0f) {
  // The box grows with the softness as well as the width, so a blurred edge has room to fade out
  // before the box ends. The disc and ring helpers follow the same rule.
  cv.fill([&](glm::vec2 p) { return sdf::segment(p, a, b, halfWidth); }, colour,
          spanBox(a, b, halfWidth + 2.0f * softness + 1.0f), softness);
}
void disc(Canvas& cv, glm::vec2 c, float r, glm::vec4 colour, float softness = 1.0f) {
  cv.fill([&](glm::vec2 p) { return sdf::circle(p, c, r); }, colour, around(c, r + 2.0f * softness + 1.0f), softness);
}
void ring(Canvas& cv, glm::vec2 c, float r, float halfWidth, glm::vec4 colour, float softness = 1.0f) {
  cv.fill([&](glm::vec2 p) { return sdf::ring(p, c, r, halfWidth); }, colour,
          around(c, r + halfWidth + 2.0f * softness + 1.0f), softness);
}
void polygon(Canvas& cv, std::span<const glm::vec2> pts, glm::vec4 colour, float grow = 0.0f) {
  // The bounds start inverted so that the first point replaces both corners. The span must hold at
  // least one point, otherwise the box stays inside out.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 p : pts) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Subtracting grow from the distance moves the outline outwards by that many pixels and rounds
  // the corners, so the box has to widen by the same amount.
  cv.fill([&](glm::vec2 p) { return sdf::polygon(p, pts) - grow; }, colour, {lo - grow - 2.0f, hi + grow + 2.0f});
}

const glm::vec4 kWhite(1.0f);
const glm::vec4 kShadow(0.0f, 0.0f, 0.0f, 0.45f);

}  // namespace

Image crosshair() {
  Canvas cv(128, 128);
  const glm::vec2 c(64.0f, 64.0f);
  // The arms run from 9 to 49 pixels out from the centre at 64, which leaves 15 pixels of clear
  // border for the shadow to fade in.
  const float gap = 9.0f, length = 40.0f, hw = 1.3f;
  const std::array<glm::vec2, 4> dirs{glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0)};
  // A soft dark edge keeps the white cross readable against bright sky.
  for (glm::vec2 d : dirs) line(cv, c + d * gap, c + d * (gap + length), hw + 1.4f, kShadow, 1.6f);
  disc(cv, c, 1.8f + 1.4f, kShadow, 1.6f);
  // White goes on only after all the shadow strokes, so no shadow can darken a part that is
  // already white.
  for (glm::vec2 d : dirs) line(cv, c + d * gap, c + d * (gap + length), hw, kWhite);
  disc(cv, c, 1.8f, kWhite);
  return cv.toImage();
}

Image scope() {
  const int n = 1024;
  Canvas cv(n, n);
  const glm::vec2 c(n * 0.5f, n * 0.5f);
  // The lens radius is 1024 * 0.265, about 271 pixels. Nearly everything below is a fraction of
  // it, so the reticle scales with the lens.
  const float lens = n * 0.265f;
  // Black tube around the lens, darkening towards the rim inside it.
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - c);
      const float outside = smooth(lens - 2.5f, lens + 1.0f, d);
      // The shading starts at 68% of the radius, about 185 pixels out, and climbs to 0.6 at the
      // rim, where the opaque tube takes over.
      const float vignette = 0.6f * std::pow(smooth(lens * 0.68f, lens, d), 1.6f);
      const float tint = d < lens ? 0.05f : 0.0f;
      // Taking the largest of the three alphas, not their sum, keeps the value within 1 and lets
      // the faint 0.05 tint act as a floor inside the lens.
      cv.set(x, y, {0.0f, 0.02f, 0.03f, std::max({outside, vignette, tint})});
    }
  }
  // The inner edge of the tube catches a little light.
  ring(cv, c, lens + 4.0f, 2.5f, {0.16f, 0.17f, 0.18f, 1.0f}, 2.0f);
  const glm::vec4 ink(0.0f, 0.0f, 0.0f, 0.95f);
  // Thin cross hairs over the whole lens, heavy posts on the outer half.
  line(cv, c + glm::vec2(-lens, 0), c + glm::vec2(lens, 0), 0.9f, ink);
  line(cv, c + glm::vec2(0, -lens), c + glm::vec2(0, lens), 0.9f, ink);
  for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    // The posts run a little past the rim, to 1.02 of the radius, so they meet the tube without a
    // gap. Their inner end at 0.52 stays clear of the fifth dot, which lies at 0.425.
    line(cv, c + d * lens * 0.52f, c + d * lens * 1.02f, 4.5f, ink);
    for (int k = 1; k <= 5; ++k) disc(cv, c + d * (lens * 0.085f * k), 3.0f, ink);
    // Half-mil hash marks between the dots.
    for (int k = 0; k < 5; ++k) {
      const glm::vec2 m = c + d * (lens * 0.085f * (k + 0.5f));
      // Swapping x and y gives a perpendicular only because the directions lie along the axes: (1,
      // 0) becomes (0, 1). A diagonal direction would need one sign flipped too.
      const glm::vec2 side(d.y, d.x);
      line(cv, m - side * 4.0f, m + side * 4.0f, 0.7f, ink);
    }
  }
  // Drawn last so the red dot covers the crossing of the black hairs.
  disc(cv, c, 2.2f, {0.95f, 0.12f, 0.05f, 1.0f});
  return cv.toImage();
}

Image bloodOverlay() {
  const int w = 1024, h = 576;
  Canvas cv(w, h);
  const glm::vec4 dark(0.33f, 0.0f, 0.0f, 1.0f), bright(0.72f, 0.03f, 0.02f, 1.0f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const glm::vec2 uv((x + 0.5f) / w, (y + 0.5f) / h);
      const glm::vec2 q = (uv - 0.5f) * 2.0f;
      // The distance is 1 at the middle of the left and right sides and about 1.38 in the corners,
      // so the corners fill most heavily while the centre stays clear.
      const float r = glm::length(q * glm::vec2(1.0f, 0.95f));
      // 0.5625 is 576 / 1024, the canvas's aspect ratio. Without it the noise would look squashed
      // on the wide picture.
      const float nz = tileFbm(uv * glm::vec2(1.0f, 0.5625f), 6, 5, 17u);
      // The noise shifts the radius before the ramp is applied, which makes the inner border of
      // the stain ragged instead of a smooth oval.
      const float edge = smooth(0.6f, 1.3f, r + (nz - 0.5f) * 0.5f);
      glm::vec4 col = mixColour(dark, bright, nz * 1.2f - 0.1f);
      col.a = std::pow(edge, 1.2f) * 0.93f;
      cv.set(x, y, col);
    }
  }
  const glm::vec4 splat(0.55f, 0.02f, 0.02f, 0.95f);
  for (std::uint32_t i = 0; i < 28; ++i) {
    // Blobs sit around the border, where a hit's spray would land in the corner of the eye.
    const float ang = hash01(i, 1) * 2.0f * kPi;
    // A factor of 1 puts the centre on the ellipse that touches the canvas sides, so with 0.82 to
    // 1.17 some blobs lie partly outside the picture.
    const float rr = 0.82f + hash01(i, 2) * 0.35f;
    const glm::vec2 centre(w * (0.5f + 0.5f * rr * std::cos(ang)), h * (0.5f + 0.5f * rr * std::sin(ang)));
    const float radius = 10.0f + hash01(i, 3) * 34.0f;
    const std::uint32_t seed = 100u + i;
    cv.fill(
        [&](glm::vec2 p) {
          const glm::vec2 d = p - centre;
          // The angle is mapped to 0..1 so that the tiling noise meets itself where atan2 jumps
          // from pi to -pi. Plain noise would leave a notch in the blob's left side.
          const float a = std::atan2(d.y, d.x) / (2.0f * kPi) + 0.5f;
          const float wobble = tileNoise({a, 0.37f}, 9, seed) - 0.5f;
          // The wobble changes the radius by up to 35% either way, so the box below, at 1.5 times
          // the radius, still holds the widest bulge.
          return glm::length(d) - radius * (1.0f + wobble * 0.7f);
        },
        splat, around(centre, radius * 1.5f + 2.0f), 1.2f);
    // This gives 5 to 12 drops. The hash channels below start at 10, 30 and 50, so the drops'
    // angle, distance and size stay independent as long as a blob has no more than 20 drops.
    const int drops = 5 + static_cast<int>(hash01(i, 4) * 8.0f);
    for (int k = 0; k < drops; ++k) {
      const float da = hash01(i, 10 + k) * 2.0f * kPi;
      const float dd = radius * (1.3f + hash01(i, 30 + k) * 1.8f);
      disc(cv, centre + glm::vec2(std::cos(da), std::sin(da)) * dd, 1.5f + hash01(i, 50 + k) * 4.5f, splat);
    }
  }
  // The index starts at 0 again, so the runs use channels from 70 up; reusing lower ones would tie
  // their shape to the blobs.
  for (std::uint32_t i = 0; i < 11; ++i) {
    const float x = w * (0.04f + 0.92f * hash01(i, 70));
    const float len = 40.0f + hash01(i, 71) * 130.0f;
    const float hw = 1.5f + hash01(i, 72) * 2.5f;
    // The run starts above the canvas so its rounded upper end is hidden and it seems to flow in
    // from the top. The wider disc below forms the bead at its tip.
    line(cv, {x, -4.0f}, {x, len}, hw, splat);
    disc(cv, {x, len + hw * 0.6f}, hw * 1.45f, splat);
  }
  return cv.toImage();
}

Image lockRing() {
  Canvas cv(256, 256);
  const glm::vec2 c(128.0f, 128.0f);
  const glm::vec4 red(1.0f, 0.28f, 0.2f, 1.0f);
  // Holds the whole figure once, so the shadow and the red copy cannot drift apart. Growing the
  // strokes by 2 pixels for the first copy leaves a dark margin around the second.
  auto strokes = [&](float grow, glm::vec4 colour, float soft) {
    for (int q = 0; q < 4; ++q) {
      // Each arc spans 62 degrees, which leaves a 28 degree gap between neighbours. The gap from
      // 76 to 104, for example, is centred on the tick at 90.
      const float a0 = q * 90.0f + 14.0f, a1 = q * 90.0f + 76.0f;
      cv.fill([&](glm::vec2 p) { return sdf::arc(p, c, 104.0f, 3.5f + grow, a0, a1); }, colour, around(c, 116.0f),
              soft);
      line(cv, polar(c, q * 90.0f, 82.0f), polar(c, q * 90.0f, 122.0f), 3.0f + grow, colour, soft);
    }
    ring(cv, c, 40.0f, 2.0f + grow, colour * glm::vec4(1, 1, 1, 0.85f), soft);
    disc(cv, c, 4.0f + grow, colour, soft);
  };
  strokes(2.0f, {0.0f, 0.0f, 0.0f, 0.35f}, 2.0f);
  strokes(0.0f, red, 1.0f);
  return cv.toImage();
}

Image marker() {
  Canvas cv(256, 256);
  // The points run from the tip at the bottom, over the left wing, to a notch at y = 108 and the
  // right wing. The shaft stops at y = 100, just short of that notch.
  const std::array<glm::vec2, 4> arrow{glm::vec2(128, 168), glm::vec2(80, 86), glm::vec2(128, 108), glm::vec2(176, 86)};
  const std::array<glm::vec2, 4> shaft{glm::vec2(112, 20), glm::vec2(144, 20), glm::vec2(144, 100),
                                       glm::vec2(112, 100)};
  const glm::vec4 red(1.0f, 0.26f, 0.14f, 1.0f);
  polygon(cv, arrow, {0, 0, 0, 0.35f}, 7.0f);
  polygon(cv, shaft, {0, 0, 0, 0.35f}, 7.0f);
  // Both white shapes must precede both red ones, or the shaft's white border would cut across the
  // red arrow head.
  polygon(cv, arrow, kWhite, 4.0f);
  polygon(cv, shaft, kWhite, 4.0f);
  polygon(cv, arrow, red);
  polygon(cv, shaft, red);
  ring(cv, {128.0f, 212.0f}, 30.0f, 6.0f, kWhite);
  // The white ring covers radii 24 to 36 and the red one 26.5 to 33.5, which leaves a white edge
  // of 2.5 pixels on either side.
  ring(cv, {128.0f, 212.0f}, 30.0f, 3.5f, red);
  return cv.toImage();
}

Image padBackground() {
  Canvas cv(256, 256);
  const glm::vec2 c(128.0f, 128.0f);
  cv.paint([&](glm::vec2 p) { return sdf::circle(p, c, 122.0f); },
           [&](glm::vec2 p) { return glm::vec4(1, 1, 1, 0.05f + 0.12f * glm::length(p - c) / 122.0f); },
           around(c, 125.0f));
  ring(cv, c, 119.0f, 2.5f, {1, 1, 1, 0.55f});
  ring(cv, c, 64.0f, 1.2f, {1, 1, 1, 0.2f});
  for (int q = 0; q < 4; ++q) {
    const float a = q * 90.0f;
    // The tip is at radius 108 and the base at 90, so each triangle points outwards.
    const std::array<glm::vec2, 3> tri{polar(c, a, 108.0f), polar(c, a - 9.0f, 90.0f), polar(c, a + 9.0f, 90.0f)};
    polygon(cv, tri, {1, 1, 1, 0.45f});
  }
  return cv.toImage();
}

Image padKnob() {
  Canvas cv(256, 256);
  const glm::vec2 c(128.0f, 128.0f);
  const float r = 84.0f;
  disc(cv, c + glm::vec2(0.0f, 4.0f), r + 4.0f, {0, 0, 0, 0.25f}, 8.0f);
  const glm::vec2 light = c + glm::vec2(-22.0f, -28.0f);
  cv.paint([&](glm::vec2 p) { return sdf::circle(p, c, r); },
           [&](glm::vec2 p) {
             // The highlight sits about 36 pixels up and left of the centre. The far edge is thus
             // some 120 pixels from it, and t ends near 0.84, short of the full dark colour.
             const float t = glm::length(p - light) / (r * 1.7f);
             return mixColour({0.98f, 0.98f, 0.99f, 0.92f}, {0.66f, 0.70f, 0.76f, 0.86f}, t);
           },
           around(c, r + 2.0f));
  ring(cv, c, r - 1.5f, 2.0f, {1, 1, 1, 0.95f});
  ring(cv, c, 50.0f, 1.5f, {0.55f, 0.58f, 0.64f, 0.6f});
  return cv.toImage();
}

Image zoomDial(int step) {
  Canvas cv(512, 512);
  const glm::vec2 c(256.0f, 256.0f);
  const glm::vec4 active(1.0f, 0.76f, 0.18f, 1.0f);
  disc(cv, c, 236.0f, {0.05f, 0.06f, 0.07f, 0.55f}, 1.5f);
  ring(cv, c, 231.0f, 6.0f, {0.72f, 0.75f, 0.78f, 0.9f});
  for (int t = 0; t < 72; ++t) {
    const float a = t * 5.0f;
    // Ticks stand 5 degrees apart and 72 of them close the circle; each third one, every 15
    // degrees, is longer and thicker.
    const bool major = t % 3 == 0;
    line(cv, polar(c, a, major ? 194.0f : 205.0f), polar(c, a, 221.0f), major ? 2.2f : 1.5f, {1, 1, 1, 0.7f});
  }
  cv.fill([&](glm::vec2 p) { return sdf::arc(p, c, 150.0f, 2.0f, -60.0f, 60.0f); }, {1, 1, 1, 0.55f},
          around(c, 160.0f));
  Font* font = painterFont();
  const std::array<const char*, 3> labels{"4x", "8x", "12x"};
  for (int i = 0; i < 3; ++i) {
    // The steps sit at -40, 0 and 40 degrees. Their pips are spread evenly about the same angle:
    // three pips at -5, 0 and +5 degrees from it, two at -2.5 and +2.5.
    const float a = -40.0f + 40.0f * i;
    const bool on = i == step;
    const glm::vec4 col = on ? active : glm::vec4(1, 1, 1, 0.6f);
    line(cv, polar(c, a, 140.0f), polar(c, a, 160.0f), on ? 3.5f : 2.0f, col);
    cv.text(font, labels[i], polar(c, a, 112.0f), on ? 46 : 34, col);
    // Pips say the step without a font too.
    for (int k = 0; k <= i; ++k) disc(cv, polar(c, a + (k - i * 0.5f) * 5.0f, 72.0f), on ? 5.5f : 4.0f, col);
  }
  // The pointer clamps the step to the nearest end, whereas the highlight above needs an exact
  // match, so a step outside 0 to 2 moves the pointer but lights no label.
  const float a = -40.0f + 40.0f * std::clamp(step, 0, 2);
  const std::array<glm::vec2, 3> pointer{polar(c, a, 168.0f), polar(c, a - 5.0f, 190.0f), polar(c, a + 5.0f, 190.0f)};
  polygon(cv, pointer, active);
  disc(cv, c, 26.0f, {0.70f, 0.72f, 0.75f, 0.9f});
  ring(cv, c, 26.0f, 1.5f, {0.2f, 0.2f, 0.22f, 0.9f});
  return cv.toImage();
}

Image button(bool pressed) {
  Canvas cv(256, 96);
  const glm::vec2 c(128.0f, 48.0f), half(123.0f, 42.0f);
  const float radius = 22.0f;
  if (!pressed) {
    cv.fill([&](glm::vec2 p) { return sdf::roundedBox(p, c + glm::vec2(0, 3), half, radius); }, {0, 0, 0, 0.35f},
            cv.everywhere(), 3.0f);
  }
  const glm::vec2 bodyCentre = c + glm::vec2(0.0f, pressed ? 2.0f : 0.0f);
  // Released, the face is lighter at the top, as if raised. Pressed, the gradient turns round and
  // the body drops 2 pixels without a shadow, so it looks pushed in.
  const glm::vec4 top = pressed ? glm::vec4(0.13f, 0.15f, 0.19f, 1.0f) : glm::vec4(0.38f, 0.44f, 0.52f, 1.0f);
  const glm::vec4 bottom = pressed ? glm::vec4(0.25f, 0.29f, 0.35f, 1.0f) : glm::vec4(0.16f, 0.19f, 0.24f, 1.0f);
  cv.paint([&](glm::vec2 p) { return sdf::roundedBox(p, bodyCentre, half, radius); },
           [&](glm::vec2 p) { return mixColour(top, bottom, (p.y - 6.0f) / 84.0f); }, cv.everywhere());
  if (!pressed) {
    cv.fill(
        [&](glm::vec2 p) {
          // The larger of two distances is the overlap of two shapes, here the inset body and
          // everything above its middle, so the gloss covers the upper half only.
          return std::max(sdf::roundedBox(p, bodyCentre, half - 3.0f, radius - 3.0f), p.y - bodyCentre.y);
        },
        {1, 1, 1, 0.10f}, cv.everywhere());
  }
  const glm::vec4 border = pressed ? glm::vec4(1.0f, 0.72f, 0.25f, 0.95f) : glm::vec4(0.82f, 0.87f, 0.92f, 0.85f);
  // The absolute distance minus 1.5 turns an outline into a band 3 pixels wide. Insetting the box
  // by the same 1.5 keeps the band's outer side flush with the body.
  cv.fill([&](glm::vec2 p) { return std::abs(sdf::roundedBox(p, bodyCentre, half - 1.5f, radius - 1.5f)) - 1.5f; },
          border, cv.everywhere());
  return cv.toImage();
}

Image panel() {
  Canvas cv(512, 512);
  const glm::vec2 c(256.0f, 256.0f), half(250.0f, 250.0f);
  cv.paint([&](glm::vec2 p) { return sdf::roundedBox(p, c, half, 30.0f); },
           [&](glm::vec2 p) {
             // Opaque: a panel's text stands on its own, with nothing of what lies behind showing through it.
             return mixColour({0.10f, 0.12f, 0.16f, 1.0f}, {0.05f, 0.06f, 0.08f, 1.0f}, p.y / 512.0f);
           },
           cv.everywhere());
  cv.fill([&](glm::vec2 p) { return std::abs(sdf::roundedBox(p, c, half - 2.0f, 28.0f)) - 1.8f; },
          {0.75f, 0.80f, 0.86f, 0.55f}, cv.everywhere());
  cv.fill([&](glm::vec2 p) { return std::abs(sdf::roundedBox(p, c, half - 12.0f, 20.0f)) - 0.8f; },
          {0.75f, 0.80f, 0.86f, 0.18f}, cv.everywhere());
  return cv.toImage();
}

Image softSpot() {
  Canvas cv(128, 128);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // Dividing by 62 instead of 64 brings alpha to zero 2 pixels before the sides, so the spot
      // shows no hard cut. The colour stays white even where clear, which avoids dark fringes when
      // it is filtered.
      const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - 64.0f) / 62.0f;
      cv.set(x, y, {1.0f, 1.0f, 1.0f, 1.0f - smooth(0.15f, 1.0f, r)});
    }
  }
  return cv.toImage();
}

Image fireRamp() {
  struct Stop {
    float u;
    glm::vec4 colour;
  };
  // Stops must rise strictly in u, since the blend below divides by the gap between neighbours,
  // and must run from 0 to 1 to cover every column.
  const std::array<Stop, 7> stops{{{0.00f, {1.00f, 0.98f, 0.85f, 1.00f}},
                                   {0.15f, {1.00f, 0.86f, 0.35f, 1.00f}},
                                   {0.35f, {1.00f, 0.52f, 0.10f, 1.00f}},
                                   {0.58f, {0.78f, 0.17f, 0.03f, 0.92f}},
                                   {0.78f, {0.24f, 0.20f, 0.18f, 0.65f}},
                                   {0.92f, {0.14f, 0.13f, 0.13f, 0.25f}},
                                   {1.00f, {0.10f, 0.10f, 0.10f, 0.00f}}}};
  Canvas cv(256, 8);
  for (int x = 0; x < 256; ++x) {
    const float u = (x + 0.5f) / 256.0f;
    // The search stops at the second to last entry, so i + 1 is always valid. For u = 0.5 it ends
    // at i = 2, and the blend is (0.5 - 0.35) / 0.23, about 0.65 of the way to the next colour.
    std::size_t i = 0;
    while (i + 2 < stops.size() && u > stops[i + 1].u) ++i;
    const glm::vec4 col =
        mixColour(stops[i].colour, stops[i + 1].colour, (u - stops[i].u) / (stops[i + 1].u - stops[i].u));
    for (int y = 0; y < 8; ++y) cv.set(x, y, col);
  }
  return cv.toImage();
}

}  // namespace sniper::art
