// Button icons. Each is drawn twice: a soft dark copy a little lower (so it reads on any background), then the
// icon itself in white so the GUI can tint it. The coin and the cash note are drawn in their own colours.
#include <array>
#include <functional>
#include <vector>

#include "game/assets/texture_painters.hpp"
#include "platform/render/font.hpp"
#include "platform/render/procedural_canvas.hpp"

namespace sniper::art {
using namespace render;

namespace {

// Icon shapes are written once, as distance functions on a 256 pixel canvas, and a Pass decides
// how they come out. The icon function picks the route: coin and cash paint themselves, while
// other kinds go to drawIcon once per pass, and its helpers all end in shape, which applies the
// pass. The lock gets its keyhole afterwards, on top of both passes. The launcher icon stands
// apart and stacks its own layers from the tile up to the scope's tube.
constexpr float kPi = 3.14159265f;
constexpr int kSize = 256;

// One shape pass: colour, how much to grow every shape (pixels), offset, softness.
struct Pass {
  glm::vec4 colour;
  float grow;
  glm::vec2 offset;
  float soft;
};

glm::vec2 polar(glm::vec2 c, float degrees, float r) {
  const float a = degrees * kPi / 180.0f;
  return c + glm::vec2(std::sin(a), -std::cos(a)) * r;
}

void shape(Canvas& cv, const Pass& ps, const std::function<float(glm::vec2)>& dist) {
  // Moving the sample point back by the offset moves the shape forward: with an offset of (0, 5)
  // the pixel at y = 133 is tested as if it were at 128. Subtracting grow then widens the outline
  // evenly.
  cv.fill([&](glm::vec2 p) { return dist(p - ps.offset) - ps.grow; }, ps.colour, cv.everywhere(), ps.soft);
}

void segment(Canvas& cv, const Pass& ps, glm::vec2 a, glm::vec2 b, float hw) {
  shape(cv, ps, [=](glm::vec2 p) { return sdf::segment(p, a, b, hw); });
}

void roundBox(Canvas& cv, const Pass& ps, glm::vec2 c, glm::vec2 half, float r) {
  shape(cv, ps, [=](glm::vec2 p) { return sdf::roundedBox(p, c, half, r); });
}

void poly(Canvas& cv, const Pass& ps, std::vector<glm::vec2> pts, float round = 0.0f) {
  // The points are moved into the closure, so it owns them and callers can pass brace lists. The
  // rounding adds to whatever growth the pass applies.
  shape(cv, ps, [pts = std::move(pts), round](glm::vec2 p) { return sdf::polygon(p, pts) - round; });
}

void arcArrow(Canvas& cv, const Pass& ps, glm::vec2 c, float r, float hw, float from, float to) {
  shape(cv, ps, [=](glm::vec2 p) { return sdf::arc(p, c, r, hw, from, to); });
  // Head at the `to` end, pointing on clockwise.
  const float a = to * kPi / 180.0f;
  const glm::vec2 end = polar(c, to, r);
  // The tangent is the direction in which polar moves as its angle rises. At 0 degrees, the top of
  // the circle, it is (1, 0), to the right, and so clockwise.
  const glm::vec2 tangent(std::cos(a), std::sin(a)), radial(std::sin(a), -std::cos(a));
  // The head is 2.2 half widths long and 4.6 wide. For a half width of 12 that makes about 26 by
  // 55 pixels, clearly broader than the 24 pixel stroke.
  poly(cv, ps, {end + tangent * (hw * 2.2f), end + radial * (hw * 2.3f), end - radial * (hw * 2.3f)}, 1.0f);
}

// A cartridge standing upright: pointed bullet, case, rim.
void cartridge(Canvas& cv, const Pass& ps, float cx, float top, float width, float height) {
  // The case gets what the tip, the rim and two gaps leave over, 52% of the height. At a height of
  // 208 that is about 67 for the tip, 108 for the case, 19 for the rim and 7 for each gap.
  const float tipH = height * 0.32f, gap = height * 0.035f, rimH = height * 0.09f;
  const float hw = width * 0.5f;
  std::vector<glm::vec2> tip;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f;  // 0 at the point, 1 at the base
    const float y = top + tipH * t;
    // The profile is a quarter ellipse: width 0 at the point, 87% of the half width midway and the
    // full half width at the base, where it meets the side of the case in line.
    tip.push_back({cx + hw * std::sqrt(1.0f - (1.0f - t) * (1.0f - t)), y});
  }
  // Walks the same 13 points backwards, mirrored about cx, so the outline goes down the right side
  // and up the left without crossing itself. Reading by index stays correct because new points are
  // only appended.
  for (int i = 12; i >= 0; --i) tip.push_back({2.0f * cx - tip[i].x, tip[i].y});
  poly(cv, ps, tip);
  const float caseTop = top + tipH + gap, caseBottom = top + height - rimH - gap;
  roundBox(cv, ps, {cx, (caseTop + caseBottom) * 0.5f}, {hw, (caseBottom - caseTop) * 0.5f}, width * 0.08f);
  // The rim is 12% wider than the case, so it juts out on both sides and allows for this when
  // cartridges stand side by side.
  roundBox(cv, ps, {cx, top + height - rimH * 0.5f}, {hw * 1.12f, rimH * 0.5f}, width * 0.06f);
}

void drawIcon(Canvas& cv, int which, const Pass& ps) {
  const glm::vec2 c(128.0f, 128.0f);
  // The case numbers are the positions in the Icon enum, so reordering the enum means renumbering
  // here. 11 and 12, Coin and Cash, have no case because icon handles them first; an unmatched
  // number draws nothing.
  switch (which) {
    case 0:  // fire
      cartridge(cv, ps, 128.0f, 24.0f, 64.0f, 208.0f);
      break;
    case 1:  // zoom
      shape(cv, ps, [](glm::vec2 p) { return sdf::ring(p, {110, 110}, 64.0f, 13.0f); });
      segment(cv, ps, {160, 160}, {214, 214}, 17.0f);
      segment(cv, ps, {110, 80}, {110, 140}, 9.0f);
      segment(cv, ps, {80, 110}, {140, 110}, 9.0f);
      break;
    case 2:  // switch
      // The two arcs are the same 125 degree sweep half a turn apart, 25 to 150 and 205 to 330, so
      // the arrows chase each other with room for the heads.
      arcArrow(cv, ps, c, 82.0f, 12.0f, 25.0f, 150.0f);
      arcArrow(cv, ps, c, 82.0f, 12.0f, 205.0f, 330.0f);
      break;
    case 3:  // auto: a burst
      shape(cv, ps, [&](glm::vec2 p) { return sdf::ring(p, c, 108.0f, 8.0f); });
      for (float x : {84.0f, 128.0f, 172.0f}) cartridge(cv, ps, x, 60.0f, 30.0f, 136.0f);
      break;
    case 4:  // manual: one round
      shape(cv, ps, [&](glm::vec2 p) { return sdf::ring(p, c, 108.0f, 8.0f); });
      cartridge(cv, ps, 128.0f, 52.0f, 40.0f, 152.0f);
      break;
    case 5:  // pause
      roundBox(cv, ps, {92, 128}, {22, 72}, 8.0f);
      roundBox(cv, ps, {164, 128}, {22, 72}, 8.0f);
      break;
    case 6:  // play
      poly(cv, ps, {{88, 64}, {88, 192}, {196, 128}}, 8.0f);
      break;
    case 7:  // restart
      // The sweep covers 285 degrees. The 75 degrees left open give the arrow head space before
      // the start of the stroke.
      arcArrow(cv, ps, c, 80.0f, 14.0f, 50.0f, 335.0f);
      break;
    case 8:  // menu
      for (float y : {72.0f, 128.0f, 184.0f}) roundBox(cv, ps, {128, y}, {84, 14}, 9.0f);
      break;
    case 9:  // next
      poly(cv, ps, {{70, 62}, {70, 194}, {164, 128}}, 6.0f);
      roundBox(cv, ps, {188, 128}, {14, 68}, 6.0f);
      break;
    case 10:  // lock
      shape(cv, ps, [](glm::vec2 p) { return sdf::arc(p, {128, 106}, 46.0f, 13.0f, -90.0f, 90.0f); });
      // The legs continue the shackle's arc at x = 128 - 46 and 128 + 46. They end at y = 128,
      // inside the body that starts at 114, so no gap can show at the joint.
      segment(cv, ps, {82, 106}, {82, 128}, 13.0f);
      segment(cv, ps, {174, 106}, {174, 128}, 13.0f);
      roundBox(cv, ps, {128, 172}, {76, 58}, 14.0f);
      break;
    case 13:  // sound
      poly(cv, ps, {{56, 102}, {94, 102}, {140, 58}, {140, 198}, {94, 154}, {56, 154}}, 4.0f);
      // Angles count clockwise from the top, so 45 to 135 is centred on 90 and the waves open to
      // the right, away from the cone.
      shape(cv, ps, [](glm::vec2 p) { return sdf::arc(p, {140, 128}, 42.0f, 9.0f, 45.0f, 135.0f); });
      shape(cv, ps, [](glm::vec2 p) { return sdf::arc(p, {140, 128}, 78.0f, 9.0f, 40.0f, 140.0f); });
      break;
    case 14:  // music
      for (glm::vec2 head : {glm::vec2(84, 188), glm::vec2(180, 168)}) {
        shape(cv, ps, [=](glm::vec2 p) {
          const glm::vec2 q = p - head;
          const float a = -0.35f;
          const glm::vec2 r(q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a));
          // Dividing x by 1.3 turns the circle into an ellipse about 31 by 24 pixels, tilted by
          // the rotation above. The stretched value is no longer a true distance, and the factor
          // 0.9 tempers it a little.
          return (glm::length(r / glm::vec2(1.3f, 1.0f)) - 24.0f) * 0.9f;
        });
      }
      // The second note is the first moved 96 right and 20 up, head and stem alike. To move one
      // note, change both, along with the slant of the beam that covers the stem tops.
      segment(cv, ps, {111, 186}, {111, 62}, 8.0f);
      segment(cv, ps, {207, 166}, {207, 42}, 8.0f);
      poly(cv, ps, {{103, 52}, {215, 30}, {215, 66}, {103, 88}});
      break;
    default: break;
  }
}

Image coin() {
  Canvas cv(kSize, kSize);
  const glm::vec2 c(128.0f, 128.0f);
  cv.fill([&](glm::vec2 p) { return sdf::circle(p, c + glm::vec2(0, 5), 104.0f); }, {0, 0, 0, 0.35f}, cv.everywhere(),
          4.0f);
  cv.paint([&](glm::vec2 p) { return sdf::circle(p, c, 104.0f); },
           [&](glm::vec2 p) {
             // The gradient is centred up and left of the middle, which makes the disc look lit
             // from that side.
             return mixColour({1.0f, 0.90f, 0.42f, 1.0f}, {0.80f, 0.55f, 0.08f, 1.0f},
                              glm::length(p - (c + glm::vec2(-30, -36))) / 190.0f);
           },
           cv.everywhere());
  cv.fill([&](glm::vec2 p) { return sdf::ring(p, c, 88.0f, 5.0f); }, {0.72f, 0.47f, 0.06f, 1.0f}, cv.everywhere());
  std::vector<glm::vec2> star;
  // Ten points 36 degrees apart alternate between radius 58 and 24, starting straight up, which
  // gives a five-pointed star.
  for (int i = 0; i < 10; ++i) star.push_back(polar(c, i * 36.0f, i % 2 == 0 ? 58.0f : 24.0f));
  cv.fill([&](glm::vec2 p) { return sdf::polygon(p, star) - 2.0f; }, {0.72f, 0.47f, 0.06f, 1.0f}, cv.everywhere());
  // The same star shrunk by 3 pixels lies over the one grown by 2, so a dark outline about 5
  // pixels wide remains.
  cv.fill([&](glm::vec2 p) { return sdf::polygon(p, star) + 3.0f; }, {1.0f, 0.93f, 0.55f, 1.0f}, cv.everywhere());
  return cv.toImage();
}

Image cash() {
  Canvas cv(kSize, kSize);
  const glm::vec2 c(128.0f, 136.0f), half(108.0f, 60.0f);
  cv.fill([&](glm::vec2 p) { return sdf::roundedBox(p, c + glm::vec2(0, 6), half, 10.0f); }, {0, 0, 0, 0.35f},
          cv.everywhere(), 4.0f);
  // A second note behind, for a wad of cash.
  cv.fill([&](glm::vec2 p) { return sdf::roundedBox(p, c + glm::vec2(-10, -16), half, 10.0f); },
          {0.20f, 0.45f, 0.24f, 1.0f}, cv.everywhere());
  cv.paint([&](glm::vec2 p) { return sdf::roundedBox(p, c, half, 10.0f); },
           [&](glm::vec2 p) {
             // The note runs from y = 76 to 196, so this goes from 0 at its upper edge to 1 at its
             // lower edge.
             return mixColour({0.52f, 0.80f, 0.46f, 1.0f}, {0.27f, 0.58f, 0.30f, 1.0f}, (p.y - 76.0f) / 120.0f);
           },
           cv.everywhere());
  cv.fill([&](glm::vec2 p) { return std::abs(sdf::roundedBox(p, c, half - 12.0f, 6.0f)) - 2.5f; },
          {0.18f, 0.42f, 0.22f, 1.0f}, cv.everywhere());
  cv.fill([&](glm::vec2 p) { return sdf::circle(p, c, 34.0f); }, {0.66f, 0.90f, 0.60f, 1.0f}, cv.everywhere());
  cv.text(painterFont(), "$", c, 56, {0.13f, 0.36f, 0.17f, 1.0f});
  return cv.toImage();
}

}  // namespace

Image icon(Icon kind) {
  // These two must leave before the number reaches drawIcon, which would leave the canvas empty
  // for them.
  if (kind == Icon::Coin) return coin();
  if (kind == Icon::Cash) return cash();
  const int which = static_cast<int>(kind);
  Canvas cv(kSize, kSize);
  drawIcon(cv, which, {{0.0f, 0.0f, 0.0f, 0.4f}, 3.0f, {0.0f, 5.0f}, 4.0f});
  drawIcon(cv, which, {{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}, 1.0f});
  if (kind == Icon::Lock) {  // the lock's keyhole, dark so it survives tinting
    // The keyhole has its own pass with no growth or offset. It comes after the white pass, which
    // would otherwise paint over it.
    const Pass hole{{0.12f, 0.12f, 0.14f, 1.0f}, 0.0f, {0.0f, 0.0f}, 1.0f};
    shape(cv, hole, [](glm::vec2 p) { return sdf::circle(p, {128, 160}, 14.0f); });
    segment(cv, hole, {128, 160}, {128, 196}, 7.0f);
  }
  return cv.toImage();
}

Image appIcon() {
  Canvas cv(kSize, kSize);
  const glm::vec2 c(128.0f, 128.0f);
  const float lens = 100.0f;
  // The tile: dark gunmetal with rounded corners, as launchers show icons.
  cv.paint(
      [&](glm::vec2 p) {
        return sdf::roundedBox(p, c, {124.0f, 124.0f}, 44.0f);
      },
      [&](glm::vec2 p) {
        return mixColour({0.22f, 0.24f, 0.27f, 1.0f}, {0.08f, 0.09f, 0.11f, 1.0f}, p.y / 256.0f);
      },
      cv.everywhere());
  // The view through the lens: a dusk sky over the towers of the city.
  const auto inLens = [&](glm::vec2 p) { return sdf::circle(p, c, lens); };
  cv.paint(
      inLens,
      [&](glm::vec2 p) {
        // The warm colour belongs to y = 190, near the bottom of the lens, and the blue to y = 30,
        // close to its top at 28.
        return mixColour({0.98f, 0.62f, 0.30f, 1.0f}, {0.20f, 0.28f, 0.52f, 1.0f}, (190.0f - p.y) / 160.0f);
      },
      cv.everywhere());
  // Each row holds a tower's left side, right side and roof height, so a smaller third number
  // means a taller tower.
  const float towers[][3] = {{40, 70, 150},   {62, 94, 118},  {96, 120, 164}, {120, 150, 104},
                             {150, 172, 138}, {172, 200, 96}, {200, 230, 146}};
  for (const auto& t : towers) {
    cv.fill(
        [&](glm::vec2 p) {
          // The larger distance keeps only the part of the tower inside the lens. The towers reach
          // down to y = 260, past the canvas, so their rounded feet never show.
          return std::max(inLens(p), sdf::roundedBox(p, {(t[0] + t[1]) * 0.5f, (t[2] + 260.0f) * 0.5f},
                                                     {(t[1] - t[0]) * 0.5f, (260.0f - t[2]) * 0.5f}, 1.0f));
        },
        {0.10f, 0.11f, 0.16f, 1.0f}, cv.everywhere());
  }
  // Lit windows in the tallest tower, one of them the mark.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 2; ++col) {
      // The columns at 130 and 142 fit the tower that spans 120 to 150 with its roof at 104. In
      // the second row the left window is centred on (130, 130), right under the red dot.
      const glm::vec2 w(130.0f + col * 12.0f, 116.0f + row * 14.0f);
      cv.fill(
          [&](glm::vec2 p) {
            return sdf::roundedBox(p, w, {3.0f, 4.0f}, 1.0f);
          },
          {1.0f, 0.86f, 0.45f, 0.9f}, cv.everywhere());
    }
  }
  // The reticle: thin cross with thick outer posts, and the red dot on the mark.
  const glm::vec4 ink{0.02f, 0.02f, 0.03f, 1.0f};
  cv.fill(
      [&](glm::vec2 p) {
        return sdf::segment(p, {c.x - lens, c.y}, {c.x + lens, c.y}, 1.6f);
      },
      ink, cv.everywhere());
  cv.fill(
      [&](glm::vec2 p) {
        return sdf::segment(p, {c.x, c.y - lens}, {c.x, c.y + lens}, 1.6f);
      },
      ink, cv.everywhere());
  for (const glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    // The posts end at the lens edge with round caps that reach a few pixels further; the black
    // ring drawn later, from radius 98 to 114, covers them along with the rim of the view.
    cv.fill([&](glm::vec2 p) { return sdf::segment(p, c + dir * 58.0f, c + dir * lens, 5.5f); }, ink, cv.everywhere());
  }
  cv.fill([&](glm::vec2 p) { return sdf::circle(p, c, 7.0f); }, {0.92f, 0.10f, 0.08f, 1.0f}, cv.everywhere());
  // The scope's tube: a black ring with a bright rim of light.
  cv.fill([&](glm::vec2 p) { return sdf::ring(p, c, lens + 6.0f, 8.0f); }, ink, cv.everywhere());
  // This rim spans radii 113 to 116, overlapping the black ring by a pixel so that no tile colour
  // shows between them.
  cv.fill([&](glm::vec2 p) { return sdf::ring(p, c, lens + 14.5f, 1.5f); }, {0.55f, 0.60f, 0.66f, 1.0f},
          cv.everywhere());
  return cv.toImage();
}

}  // namespace sniper::art
