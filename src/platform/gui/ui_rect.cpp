// Anchor layout of one widget rectangle.
#include "platform/gui/ui_rect.hpp"

namespace sniper {

// Places a rectangle inside its parent from anchors, pivot, offset and size, and answers size and
// hit questions through the object's node. With no canvas above, the size and rectangle are laid
// out against the whole screen instead.
void UiRect::layoutIn(Vec2 parentMin, Vec2 parentSize, Vec2& min, Vec2& size) const {
  const Vec2 cornerMin = parentMin + anchorMin * parentSize;
  const Vec2 cornerMax = parentMin + anchorMax * parentSize;
  // In a parent 200 wide from 0, both anchors at 0.5, sizeDelta 40, pivot 0.5 and offset 10 give
  // size 40 and min 100 + 10 - 20 = 90.
  size = cornerMax - cornerMin + sizeDelta;
  const Vec2 anchorPoint = cornerMin + (cornerMax - cornerMin) * pivot;
  min = anchorPoint + anchoredPosition - size * pivot;
}

std::optional<UiNode> UiRect::node() const { return resolveUiNode(gameObject()); }

Rect UiRect::screenRect() const {
  // This rectangle leaves out local scale and rotation.
  if (auto n = node()) return n->layoutRect();
  const World& w = world();
  const Vec2 screen(static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight()));
  Vec2 min, sz;
  layoutIn(Vec2(0.0f), screen, min, sz);
  return {min.x, screen.y - (min.y + sz.y), sz.x, sz.y};
}

Vec2 UiRect::size() const {
  if (auto n = node()) return n->size;
  const World& w = world();
  Vec2 min, sz;
  layoutIn(Vec2(0.0f), Vec2(static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())), min, sz);
  return sz;
}

bool UiRect::containsScreenPoint(Vec2 guiPoint) const {
  auto n = node();
  // Without a canvas there is no node, and the answer is false.
  return n && n->hit(guiPoint);
}

SNIPER_BIND(UiRect) {
  bind<UiRect>("UiRect")
      .field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("anchoredPosition", &UiRect::anchoredPosition)
      .field("sizeDelta", &UiRect::sizeDelta);
}

}  // namespace sniper
