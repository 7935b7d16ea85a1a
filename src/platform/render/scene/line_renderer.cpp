// LineRenderer: points, widths and colours handed to the renderer's ribbon pass.
#include "platform/render/scene/line_renderer.hpp"

#include <algorithm>

namespace sniper {
namespace {

// Stores a line's points and turns them into a world-space strip for the renderer; strip() works
// on a copy and leaves the stored positions as they are. The bounds come from that same strip, so
// both use the same points. Index access outside the list drops writes and reads back the zero
// vector.
Vec4 rgba(Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// A negative count empties the list; growing it keeps the old points and adds new ones at the
// origin.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0)); }

void LineRenderer::setPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3(0);
}

render::LineStrip LineRenderer::strip() const {
  render::LineStrip s;
  s.points = positions;
  if (!useWorldSpace) {
    const Mat4 m = transform().localToWorldMatrix();
    // The 1 in w applies the translation too. The widths below are passed on without the
    // transform's scale.
    for (Vec3& p : s.points) p = Vec3(m * Vec4(p, 1.0f));
  }
  s.startWidth = startWidth;
  s.endWidth = endWidth;
  s.startColour = rgba(startColor);
  s.endColour = rgba(endColor);
  s.loop = loop;
  s.material = sharedMaterial();
  s.layer = gameObject().layer();
  return s;
}

// With fewer than two points it returns false and leaves both outputs untouched.
bool LineRenderer::worldBounds(Vec3& centre, float& radius) const {
  if (positions.size() < 2) return false;
  const render::LineStrip s = strip();
  Vec3 lo = s.points.front(), hi = s.points.front();
  for (const Vec3& p : s.points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  centre = (lo + hi) * 0.5f;
  // Half the box diagonal plus half the wider end: points (0, 0, 0) and (3, 4, 0) with both widths
  // 0.2 give 2.5 + 0.1 = 2.6.
  radius = glm::length(hi - lo) * 0.5f + std::max(startWidth, endWidth) * 0.5f;
  return true;
}

SNIPER_BIND(LineRenderer) {
  bind<LineRenderer>("LineRenderer")
      .base<RendererComponent>()
      .field("positions", &LineRenderer::positions)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("loop", &LineRenderer::loop)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor);
}

}  // namespace sniper
