// Layout nodes: anchors, local scale and rotation about the pivot, masks.
#include "platform/gui/ui_node.hpp"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/rect_mask.hpp"
#include "platform/gui/ui_rect.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper {
namespace {

// Works out where a widget sits by walking from the topmost canvas down to it. Each child node
// starts as a copy of its parent's, so scale, matrix and clip are inherited, and then gets its own
// rectangle, pivot, transform and mask. Points from the screen go the opposite way, back through
// the inverse matrix, before they are compared with the rectangle.
Vec2 apply(const glm::mat3& m, Vec2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

Rect intersect(const Rect& a, const Rect& b) {
  if (a.width < 0.0f) return b;
  if (b.width < 0.0f) return a;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet get size 0, which clips everything. For 0..10 and 20..30 the raw
  // width is -10, which would read as no clipping.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Scale, then rotation, about a point; `degrees` clockwise on screen.
glm::mat3 aboutPoint(Vec2 scale, float degrees, Vec2 point) {
  glm::mat3 toOrigin(1.0f), back(1.0f), s(1.0f);
  toOrigin[2] = glm::vec3(-point, 1.0f);
  back[2] = glm::vec3(point, 1.0f);
  s[0][0] = scale.x;
  s[1][1] = scale.y;
  // The product applies from right to left: move the point to the origin, scale, move back. The
  // rotation is multiplied on the left so that it comes after the scale.
  glm::mat3 m = back * s * toOrigin;
  if (degrees != 0.0f) m = render::GuiBatch::rotationAbout(degrees, point) * m;
  return m;
}

bool activeEnabled(const Component* c) { return c && c->alive() && c->enabled(); }

}  // namespace

Rect UiNode::layoutRect() const {
  // Flips y by taking the top edge from the screen height: min.y 20, size.y 50, scale 2 and height
  // 600 give 600 - 140 = 460.
  return {min.x * scale, screenHeight - (min.y + size.y) * scale, size.x * scale, size.y * scale};
}

Rect UiNode::screenBounds() const {
  const Rect r = layoutRect();
  const Vec2 corners[4] = {apply(matrix, {r.x, r.y}), apply(matrix, {r.xMax(), r.y}),
                           apply(matrix, {r.xMax(), r.yMax()}), apply(matrix, {r.x, r.yMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Vec2> UiNode::toLayout(Vec2 guiPoint) const {
  if (matrix == glm::mat3(1.0f)) return guiPoint;
  const float det = glm::determinant(matrix);
  // Written as a negated test so that a NaN determinant is also refused.
  if (!(std::abs(det) > 1e-12f)) return std::nullopt;
  return apply(glm::inverse(matrix), guiPoint);
}

std::optional<Vec2> UiNode::toCanvas(Vec2 guiPoint) const {
  const auto p = toLayout(guiPoint);
  if (!p || !(scale > 0.0f)) return std::nullopt;
  return Vec2(p->x / scale, (screenHeight - p->y) / scale);
}

bool UiNode::hit(Vec2 guiPoint) const {
  // The clip is in GUI pixels and takes the point as it is; the rectangle is in layout pixels and
  // needs the matrix undone.
  if (clipped() && !clip.contains(guiPoint)) return false;
  const auto p = toLayout(guiPoint);
  return p && layoutRect().contains(*p);
}

UiNode canvasNode(const Canvas& canvas, Vec2 screen) {
  UiNode n;
  n.canvas = &canvas;
  n.scale = canvas.scaleFor(screen);
  n.screenHeight = screen.y;
  n.size = screen / n.scale;
  return n;
}

UiNode childNode(const UiNode& parent, const GameObject& child) {
  UiNode n = parent;
  if (const UiRect* r = child.getComponent<UiRect>()) {
    r->layoutIn(parent.min, parent.size, n.min, n.size);
    n.pivot = r->pivot;
  } else {
    n.pivot = Vec2(0.5f);
  }
  const Transform& t = child.transform();
  const Vec3 s = t.localScale();
  float z = t.localEulerAngles().z;
  // Angles past 180 become negative, so 359.99999 lands near 0 and is snapped to it, leaving the
  // parent's matrix untouched.
  if (z > 180.0f) z -= 360.0f;
  if (std::abs(z) < 1e-4f) z = 0.0f;
  if (s.x != 1.0f || s.y != 1.0f || z != 0.0f) {
    const Rect lr = n.layoutRect();
    const Vec2 pivotPx(lr.x + n.pivot.x * lr.width, lr.yMax() - n.pivot.y * lr.height);
    // The world's counter-clockwise z turns are clockwise in the GUI's y-down pixels, hence the sign.
    n.matrix = parent.matrix * aboutPoint({s.x, s.y}, -z, pivotPx);
  }
  // Must come after the matrix is set, since screenBounds uses it. A rotated mask therefore clips
  // to its upright bounding box.
  if (activeEnabled(child.getComponent<RectMask>())) n.clip = intersect(parent.clip, n.screenBounds());
  return n;
}

std::optional<UiNode> resolveUiNode(const GameObject& object) {
  // The chain from the topmost canvas down to the object.
  std::vector<const GameObject*> chain;
  const Canvas* root = nullptr;
  size_t rootIndex = 0;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    chain.push_back(&o);
    if (const Canvas* c = o.getComponent<Canvas>()) {
      // Overwritten at each canvas on the way up, so the last one kept is the topmost.
      root = c;
      rootIndex = chain.size() - 1;
    }
  }
  if (!root) return std::nullopt;
  const World& w = object.world();
  UiNode n = canvasNode(*root, {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())});
  // The chain runs from the object upward, so counting down goes from parent to child. If the
  // object is the root canvas itself, the index is 0 and the loop does not run.
  for (size_t i = rootIndex; i-- > 0;) n = childNode(n, *chain[i]);
  return n;
}

}  // namespace sniper
