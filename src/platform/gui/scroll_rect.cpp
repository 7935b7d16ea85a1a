// Scroll view dragging, gliding and springing back.
#include "platform/gui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {
namespace {

// How far content pulled `over` units beyond an edge is drawn beyond it: close to `over` for small pulls, never
// more than the viewport's size, so a long pull feels like stretching a rubber band.
float rubberBand(float over, float viewSize) {
  // A viewport without size has no room to stretch and would make the division below fail.
  if (viewSize <= 0.0f) return 0.0f;
  // With a view of 200 and a pull of 100, this gives (1 - 1 / 1.275) * 200, about 43; the factor
  // stays below 1, so the result approaches the view size but does not pass it.
  const float pulled = (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize;
  return over < 0.0f ? -pulled : pulled;
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds; `velocity` carries over.
float springTowards(float current, float target, float& velocity, float smoothTime, float dt) {
  // An elasticity of zero or less from content would otherwise divide by zero; the floor makes it
  // a nearly instant snap.
  smoothTime = std::max(smoothTime, 1e-4f);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for every positive x, so a long frame settles
  // the spring instead of making it explode.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (out > target)) {  // overshot: stop at the edge
    out = target;
    velocity = 0.0f;
  }
  return out;
}

}  // namespace

void ScrollRect::onDisable() {
  // A drag cut short this way does not run onEndDrag: a later endDrag finds dragging_ false and
  // returns.
  dragging_ = false;
  velocity_ = Vec2(0.0f);
}

bool ScrollRect::bounds(Bounds& b) const {
  const UiRect* c = content.get();
  if (!c) return false;
  const GameObject& viewObject = viewport ? viewport->gameObject() : gameObject();
  const auto view = resolveUiNode(viewObject);
  const auto inner = resolveUiNode(c->gameObject());
  if (!view || !inner) return false;
  b.viewMin = view->min;
  b.viewSize = view->size;
  b.contentMin = inner->min;
  b.contentSize = inner->size;
  // Content smaller than the viewport is held as if it were the viewport's size, about its own pivot.
  for (int i = 0; i < 2; ++i) {
    if (b.contentSize[i] < b.viewSize[i]) {
      // The pivot decides which edge keeps its place. Content 100 wide starting at 500 in a view
      // 300 wide, with pivot 1, becomes 300 to 600, so its right edge stays at 600; with pivot 0
      // its left edge stays at 500.
      b.contentMin[i] -= (b.viewSize[i] - b.contentSize[i]) * c->pivot[i];
      b.contentSize[i] = b.viewSize[i];
    }
  }
  return true;
}

Vec2 ScrollRect::edgeOffset(const Bounds& b, Vec2 delta) const {
  Vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  for (int i = 0; i < 2; ++i) {
    if (!axisOn(i)) continue;
    const float lo = b.contentMin[i] + delta[i];
    const float hi = lo + b.contentSize[i];
    const float viewHi = b.viewMin[i] + b.viewSize[i];
    // Content is at least as large as the view here, so at most one side can show a gap. With the
    // view at 0 to 300, content starting at 20 gives -20, and content ending at 280 gives +20.
    if (lo > b.viewMin[i])
      offset[i] = b.viewMin[i] - lo;
    else if (hi < viewHi)
      offset[i] = viewHi - hi;
  }
  return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!bounds(b)) return Vec2(0.0f);
  Vec2 n(0.0f);
  for (int i = 0; i < 2; ++i) {
    // The part of the content that does not fit in the view. With the view at 0 to 300 and content
    // from -100 to 400, 200 is hidden and 100 of it lies before the view, which reads 0.5. When
    // nothing is hidden the division is skipped.
    const float hidden = b.contentSize[i] - b.viewSize[i];
    if (hidden > 1e-4f)
      n[i] = (b.viewMin[i] - b.contentMin[i]) / hidden;
    else
      n[i] = b.viewMin[i] > b.contentMin[i] + 1e-4f ? 1.0f : 0.0f;
  }
  return n;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
  UiRect* c = content.get();
  Bounds b;
  if (!c || !bounds(b)) return;
  for (int i = 0; i < 2; ++i) {
    if (!std::isfinite(position[i])) continue;
    const float hidden = b.contentSize[i] - b.viewSize[i];
    // The inverse of normalizedPosition: 0.5 with 200 hidden puts the content's lower edge 100
    // before the view's. Values outside 0..1 are not clamped and place the content beyond an edge.
    const float wantedMin = b.viewMin[i] - position[i] * hidden;
    // Moving by the difference works whatever the content's anchors are, since the anchored
    // position itself is not a position in the view.
    c->anchoredPosition[i] += wantedMin - b.contentMin[i];
  }
  // Keeps tick from measuring this jump as finger speed if a drag is under way.
  previousContent_ = c->anchoredPosition;
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

std::optional<Vec2> ScrollRect::pointerInView(Vec2 guiPoint) const {
  const GameObject& viewObject = viewport ? viewport->gameObject() : gameObject();
  const auto view = resolveUiNode(viewObject);
  if (!view) return std::nullopt;
  return view->toCanvas(guiPoint);
}

void ScrollRect::moveContentTo(Vec2 position) {
  if (UiRect* c = content.get()) c->anchoredPosition = position;
}

void ScrollRect::run(const std::vector<OpBinding>& bindings) {
  const std::vector<OpBinding> calls = bindings;  // a handler may destroy the scroll view
  for (const OpBinding& b : calls) b.invoke();
}

// Stops a glide; Elastic content lying beyond an edge still springs back, because tick also acts
// on the offset alone.
void ScrollRect::potentialDrag(const UiPointerEvent&) { velocity_ = Vec2(0.0f); }

void ScrollRect::beginDrag(const UiPointerEvent& e) {
  if (!isActiveAndEnabled() || !content) return;
  const auto p = pointerInView(e.position);
  if (!p) return;
  dragging_ = true;
  dragStartPointer_ = *p;
  dragStartContent_ = content->anchoredPosition;
  run(onBeginDrag);
}

void ScrollRect::drag(const UiPointerEvent& e) {
  if (!dragging_ || !content) return;
  const auto p = pointerInView(e.position);
  if (!p) return;
  const Vec2 moved = *p - dragStartPointer_;
  Vec2 position = content->anchoredPosition;
  for (int i = 0; i < 2; ++i) {
    // Counted from where the drag began, not from the last step, so the edge corrections below do
    // not pile up from one move to the next.
    if (axisOn(i)) position[i] = dragStartContent_[i] + moved[i];
  }
  Bounds b;
  if (bounds(b)) {
    // The bounds describe the content where it is now, so the proposed position is passed as a
    // difference from that.
    const Vec2 offset = edgeOffset(b, position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
      for (int i = 0; i < 2; ++i) {
        // The offset has already put the content on the edge; this lets it out again by the damped
        // amount. Pulled 100 too far in a view of 200, the offset is -100 and the content ends
        // about 43 beyond the edge.
        if (offset[i] != 0.0f) position[i] -= rubberBand(offset[i], b.viewSize[i]);
      }
    }
  }
  moveContentTo(position);
  run(onDrag);
}

void ScrollRect::endDrag(const UiPointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  run(onEndDrag);
}

void ScrollRect::tick(float dt) {
  UiRect* c = content.get();
  Bounds b;
  // Written as a negation so that a NaN is rejected along with zero; dt is a divisor further down.
  if (!c || !(dt > 0.0f) || !bounds(b)) return;
  // The first tick takes the current position as its reference, so the content's initial placement
  // is not mistaken for movement.
  if (!havePrevious_) {
    previousContent_ = c->anchoredPosition;
    havePrevious_ = true;
  }
  const Vec2 start = c->anchoredPosition;
  const Vec2 offset = edgeOffset(b, Vec2(0.0f));
  if (!dragging_ && (offset != Vec2(0.0f) || velocity_ != Vec2(0.0f))) {
    Vec2 position = start;
    for (int i = 0; i < 2; ++i) {
      if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
        position[i] = springTowards(position[i], position[i] + offset[i], velocity_[i], elasticity, dt);
        if (std::abs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, a speed of
        // 1000 is down to 135 after one second however many frames that took. Below 1 unit per
        // second it is cut to zero, as the decay alone would not reach it.
        velocity_[i] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::abs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
        position[i] += velocity_[i] * dt;
      } else {
        velocity_[i] = 0.0f;
      }
    }
    // Checked after the glide step, so a fast glide stops on the edge within the same frame.
    if (movementType == MovementType::Clamped) position += edgeOffset(b, position - start);
    moveContentTo(position);
  }
  if (dragging_ && inertia) {
    const Vec2 measured = (c->anchoredPosition - previousContent_) / dt;
    // Blends the measured speed in over several frames: at 60 frames per second each tick takes a
    // sixth of the difference, and from 0.1 seconds upwards all of it. One jerky frame thus hardly
    // alters the release speed, and a finger that rests before lifting lets it fade.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  previousContent_ = c->anchoredPosition;
  // Worked out from fresh bounds, because b was taken before the content moved.
  const Vec2 n = normalizedPosition();
  // The starting value of (-1, -1) means nothing has been reported yet, so the first tick just
  // records the position. As n is taken before the handlers run, a move made by a handler counts
  // as a change in the next tick.
  if (reportedPosition_ != Vec2(-1.0f) && n != reportedPosition_) run(onValueChanged);
  reportedPosition_ = n;
}

SNIPER_BIND(ScrollRect) {
  bind<ScrollRect>("ScrollRect")
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("elasticity", &ScrollRect::elasticity)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("onBeginDrag", &ScrollRect::onBeginDrag)
      .field("onDrag", &ScrollRect::onDrag)
      .field("onEndDrag", &ScrollRect::onEndDrag)
      .field("onValueChanged", &ScrollRect::onValueChanged)
      .op("setHorizontalNormalizedPosition", &ScrollRect::setHorizontalNormalizedPosition)
      .op("setVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition)
      .op("stopMovement", &ScrollRect::stopMovement);
}

}  // namespace sniper
