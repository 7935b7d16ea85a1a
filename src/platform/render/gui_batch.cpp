// GUI batch geometry: quads, fill shapes and text turned into triangles, merged per texture and clip.
#include "platform/render/gui_batch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/render/text_layout.hpp"

namespace sniper::render {
namespace {

// Turns images, rectangles and text into one list of coloured triangles in screen pixels, plus
// commands that say which run of vertices uses which texture and clip. The draw methods build
// corners in untransformed GUI pixels and pass them to emit(), which applies the matrix on the CPU
// and either extends the last command or opens a new one. The current transform and the clip stack
// are shared state read at the time of each draw, so they must be set before the items they
// affect. begin() resets all of this for a new frame but keeps recently used text layouts.
constexpr float kTwoPi = 6.28318530718f;

// Rectangles that don't overlap give a size of exactly 0, not a negative one: x ranges 0..10 and
// 20..30 give x0 = 20, x1 = 10 and a width of 0. emit() relies on this, since it drops zero sizes
// while a negative width in a command means no clipping.
Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A point of an image in fill space: s across (0 left .. 1 right), up (0 bottom .. 1 top).
struct FillPoint {
  float s, up;
};

// The polygon (as a triangle list) an image shows for a fill setting, in fill space. At most five triangles (a
// radial fill's wedge between its start, the four corners it passes and its end), so it needs no heap.
struct FillTriangles {
  // Five triangles of three points each. push_back() doesn't check the limit, so a new fill shape
  // with more triangles needs a larger array here and in drawImage().
  std::array<FillPoint, 15> points;
  std::size_t count = 0;
  void push_back(FillPoint p) { points[count++] = p; }
  const FillPoint* begin() const { return points.data(); }
  const FillPoint* end() const { return points.data() + count; }
};

FillTriangles fillTriangles(const ImageStyle& style) {
  const float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
  FillTriangles tris;
  auto rect = [&](float s0, float u0, float s1, float u1) {
    for (FillPoint p : {FillPoint{s0, u1}, FillPoint{s1, u1}, FillPoint{s1, u0}, FillPoint{s0, u1}, FillPoint{s1, u0},
                        FillPoint{s0, u0}}) {
      tris.push_back(p);
    }
  };
  switch (style.fill) {
    case FillMethod::None: rect(0, 0, 1, 1); break;
    case FillMethod::Horizontal:
      if (style.fillOrigin == FillOrigin::Right)
        rect(1.0f - amount, 0, 1, 1);
      else
        rect(0, 0, amount, 1);
      break;
    case FillMethod::Vertical:
      if (style.fillOrigin == FillOrigin::Top)
        rect(0, 1.0f - amount, 1, 1);
      else
        rect(0, 0, 1, amount);
      break;
    case FillMethod::Radial360: {
      // No points at all: emit() then returns on a count of 0 and no command is opened.
      if (amount <= 0.0f) break;
      if (amount >= 1.0f) {
        rect(0, 0, 1, 1);
        break;
      }
      float start = 0.0f;  // maths angle in fill space (counter-clockwise, 0 = right)
      switch (style.fillOrigin) {
        case FillOrigin::Bottom: start = -kTwoPi / 4; break;
        case FillOrigin::Right: start = 0.0f; break;
        case FillOrigin::Top: start = kTwoPi / 4; break;
        case FillOrigin::Left: start = kTwoPi / 2; break;
      }
      // Sweep positions are measured along the fill direction, so they run upwards from 0 for both
      // directions and only boundary() has to turn them back into angles.
      const float dir = style.fillClockwise ? -1.0f : 1.0f;
      const float total = amount * kTwoPi;
      // Six entries are enough: the start, at most four corners and the end.
      std::array<float, 6> rel{};  // sweep positions of the boundary points: 0, the corners passed, the end
      std::size_t relCount = 1;
      for (int k = 0; k < 4; ++k) {
        const float corner = kTwoPi / 8 + k * kTwoPi / 4;
        // fmod keeps the sign of its first argument, so negative results are shifted up by a full
        // turn. For a clockwise fill from the bottom (start -90 degrees), the corner at 45 degrees
        // gives -135, then 225: it is passed after 225 degrees of sweep.
        float r = std::fmod((corner - start) * dir, kTwoPi);
        if (r < 0.0f) r += kTwoPi;
        // Corners at or beyond the end are left out. With the fill above at amount 0.5 the sweep
        // is 180 degrees, so only the corners at 45 and 135 are kept and three triangles result.
        if (r > 0.0f && r < total) rel[relCount++] = r;
      }
      rel[relCount++] = total;
      // The loop meets corners counter-clockwise, which is the wrong order for a clockwise sweep.
      // Only the used part is sorted, as the unused zeros would otherwise move to the front.
      std::sort(rel.begin(), rel.begin() + static_cast<std::ptrdiff_t>(relCount));
      auto boundary = [&](float r) {
        const float a = start + dir * r;
        const float c = std::cos(a), s = std::sin(a);
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // edge of the unit square. At 45 degrees both components are about 0.707, so t is about
        // 0.707 and the point is the corner (1, 1).
        const float t = 0.5f / std::max(std::abs(c), std::abs(s));
        return FillPoint{0.5f + c * t, 0.5f + s * t};
      };
      for (std::size_t i = 0; i + 1 < relCount; ++i) {
        tris.push_back({0.5f, 0.5f});
        tris.push_back(boundary(rel[i]));
        tris.push_back(boundary(rel[i + 1]));
      }
      break;
    }
  }
  return tris;
}

}  // namespace

void GuiBatch::begin(glm::vec2 screenSizePixels) {
  screen_ = screenSizePixels;
  transform_ = glm::mat3(1.0f);
  clips_.clear();
  vertices_.clear();
  commands_.clear();
  // Texts not drawn in the last two frames are let go (a batch that is swapped with another each frame sees only
  // every second one).
  ++frame_;
  // A text last used in frame 5 survives the start of frames 6 and 7 and is erased at the start of
  // frame 8.
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastUsed + 2 < frame_; });
}

// Finds a stored layout or makes one. The hash only narrows the search: different texts can share
// it, and one text may be laid out at several sizes or widths, so every input is compared. The map
// doesn't move its elements when it grows, so the reference holds until begin() erases the entry.
const TextBlock& GuiBatch::laidOut(Font& font, std::string_view utf8, int pixelSize, float wrapWidth,
                                   HorizontalAlign align, float alignWidth) {
  const std::size_t hash = std::hash<std::string_view>{}(utf8);
  for (auto [it, end] = texts_.equal_range(hash); it != end; ++it) {
    LaidOutText& t = it->second;
    if (t.font == &font && t.pixelSize == pixelSize && t.wrapWidth == wrapWidth && t.align == align &&
        t.alignWidth == alignWidth && t.text == utf8) {
      t.lastUsed = frame_;
      return t.block;
    }
  }
  LaidOutText fresh{&font,
                    std::string(utf8),
                    pixelSize,
                    wrapWidth,
                    align,
                    alignWidth,
                    layoutText(font, utf8, pixelSize, wrapWidth, align, alignWidth),
                    frame_};
  return texts_.emplace(hash, std::move(fresh))->second.block;
}

glm::mat3 GuiBatch::rotationAbout(float degrees, glm::vec2 pivot) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a), s = std::sin(a);
  // Translate to the pivot, rotate (y is down, so this turns clockwise on screen), translate back.
  glm::mat3 m(1.0f);
  m[0][0] = c;
  m[0][1] = s;
  m[1][0] = -s;
  m[1][1] = c;
  // The last column is the pivot minus the rotated pivot, so the pivot maps to itself. For 90
  // degrees about (10, 0) it is (10, -10): the rotation takes the pivot to (0, 10) and the column
  // brings it back.
  m[2][0] = pivot.x - c * pivot.x + s * pivot.y;
  m[2][1] = pivot.y - s * pivot.x - c * pivot.y;
  return m;
}

// Each entry is already cut to the ones below it, so emit() needs to look only at the top of the
// stack.
void GuiBatch::pushClip(Rect rect) { clips_.push_back(clips_.empty() ? rect : intersect(clips_.back(), rect)); }

void GuiBatch::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

glm::mat3 GuiBatch::itemTransform(float rotationDegrees, glm::vec2 pivot) const {
  if (rotationDegrees == 0.0f) return transform_;
  // The item's own rotation applies first, in its untransformed pixels, and the batch transform
  // after it.
  return transform_ * rotationAbout(rotationDegrees, pivot);
}

void GuiBatch::emit(const std::shared_ptr<Texture>& texture, const Vertex* verts, std::size_t count,
                    const glm::mat3& m) {
  if (count == 0) return;
  const Rect clip = clips_.empty() ? Rect{0, 0, -1, -1} : clips_.back();
  if (clip.width == 0.0f || clip.height == 0.0f) return;  // fully clipped
  const bool sameClip = [&] {
    if (commands_.empty()) return false;
    const Rect& c = commands_.back().clip;
    return c.x == clip.x && c.y == clip.y && c.width == clip.width && c.height == clip.height;
  }();
  // Only the last command is compared, which keeps the drawing order: textures A, B, A give three
  // commands, because merging the two A runs would change what covers what.
  if (commands_.empty() || commands_.back().texture != texture || !sameClip) {
    commands_.push_back({texture, clip, static_cast<std::uint32_t>(vertices_.size()), 0});
  }
  for (std::size_t i = 0; i < count; ++i) {
    Vertex v = verts[i];
    // Positions are transformed here, so items with different rotations can still share one
    // command.
    const glm::vec3 p = m * glm::vec3(v.position, 1.0f);
    v.position = {p.x, p.y};
    vertices_.push_back(v);
  }
  commands_.back().vertexCount += static_cast<std::uint32_t>(count);
}

void GuiBatch::drawImage(const std::shared_ptr<Texture>& texture, Rect rect, const ImageStyle& style) {
  if (!texture || rect.width == 0.0f || rect.height == 0.0f || style.colour.a <= 0.0f) return;
  const FillTriangles pts = fillTriangles(style);
  std::array<Vertex, 15> verts;
  std::size_t count = 0;
  for (const FillPoint& p : pts) {
    // Screen y runs down while `up` runs up, so only the position is flipped: with y = 100 and
    // height 50, up = 1 lands on 100 and up = 0 on 150. The UV keeps `up` as it is because its
    // origin is at the bottom.
    verts[count++] = {{rect.x + p.s * rect.width, rect.y + (1.0f - p.up) * rect.height},
                      {style.uv.x + p.s * style.uv.width, style.uv.y + p.up * style.uv.height},
                      style.colour};
  }
  emit(texture, verts.data(), count, itemTransform(style.rotationDegrees, style.pivot));
}

void GuiBatch::fillRect(Rect rect, glm::vec4 colour, float rotationDegrees, glm::vec2 pivot) {
  if (rect.width == 0.0f || rect.height == 0.0f || colour.a <= 0.0f) return;
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  const Vertex v[6] = {{{x0, y0}, {0, 0}, colour}, {{x1, y0}, {0, 0}, colour}, {{x1, y1}, {0, 0}, colour},
                       {{x0, y0}, {0, 0}, colour}, {{x1, y1}, {0, 0}, colour}, {{x0, y1}, {0, 0}, colour}};
  emit(nullptr, v, 6, itemTransform(rotationDegrees, pivot));
}

void GuiBatch::drawText(Font* font, std::string_view utf8, Rect rect, const TextStyle& style) {
  if (!font || utf8.empty() || style.colour.a <= 0.0f) return;
  // measureText() clamps to the same range, so a measured size matches what is drawn. The clamped
  // value also has to be the one used to fetch glyph pages below.
  const int px = std::clamp(style.pixelSize, 1, 512);
  const TextBlock& block =
      laidOut(*font, utf8, px, style.wrap ? rect.width : 0.0f, horizontalPart(style.align), rect.width);
  if (block.glyphs.empty()) return;
  float top = rect.y;
  switch (verticalPart(style.align)) {
    case VerticalAlign::Upper: break;
    // A block taller than the rectangle gets a negative offset and sticks out equally above and
    // below.
    case VerticalAlign::Middle: top = rect.y + (rect.height - block.size.y) * 0.5f; break;
    case VerticalAlign::Lower: top = rect.y + rect.height - block.size.y; break;
  }
  // Whole pixels keep glyphs sharp when nothing rotates them.
  glm::vec2 origin(rect.x, top);
  const glm::mat3 m = itemTransform(style.rotationDegrees, style.pivot);
  // Any transform other than the exact identity, even a plain shift, skips the rounding.
  if (m == glm::mat3(1.0f)) origin = glm::floor(origin + 0.5f);
  // The clip is the rectangle as given, without the text's rotation. It must be popped after the
  // loop, or it would cut everything drawn later.
  if (style.clip) pushClip(rect);
  const glm::vec4 c = style.colour;
  for (const PlacedGlyph& g : block.glyphs) {
    const glm::vec2 a = origin + g.topLeft, b = origin + g.bottomRight;
    const Vertex v[6] = {{{a.x, a.y}, {g.uv0.x, g.uv0.y}, c}, {{b.x, a.y}, {g.uv1.x, g.uv0.y}, c},
                         {{b.x, b.y}, {g.uv1.x, g.uv1.y}, c}, {{a.x, a.y}, {g.uv0.x, g.uv0.y}, c},
                         {{b.x, b.y}, {g.uv1.x, g.uv1.y}, c}, {{a.x, b.y}, {g.uv0.x, g.uv1.y}, c}};
    // Glyphs in a row from the same page merge into one command; a change of page starts another.
    emit(font->page(px, g.page), v, 6, m);
  }
  if (style.clip) popClip();
}

glm::vec2 measureText(Font* font, std::string_view utf8, int pixelSize, float wrapWidth) {
  if (!font) return {0.0f, 0.0f};
  return measureText(*font, utf8, std::clamp(pixelSize, 1, 512), wrapWidth);
}

}  // namespace sniper::render
