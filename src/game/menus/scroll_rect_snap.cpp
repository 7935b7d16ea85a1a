/*
 * Moves a scroll view towards targetH and targetV. The page buttons and a finished drag choose a
 * target and raise LerpH or LerpV; update then glides and lowers the flag on arrival, while OnDrag
 * lowers both so that the glide does not pull against the drag. start finds the ScrollRect and
 * fills the snap points, so DragEnd does nothing before it has run.
 */
#include "game/menus/scroll_rect_snap.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gui/scroll_rect.hpp"
#include "platform/gui/ui_rect.hpp"

namespace sniper {
namespace {

constexpr float kWrapMultiplier = 5;
constexpr float kArrived = 0.001f;  // normalised distance counted as there
constexpr float kLargeScale = 1.2f;
constexpr float kSmallScale = 0.5f;
constexpr float kScaleEase = 0.3f;  // share of the way to the target scale per frame

}  // namespace

void ScrollRectSnap::start() {
  scroll_ = getComponent<ScrollRect>();
  // With inertia on, the view would keep drifting after a drag while the glide is moving it.
  if (ScrollRect* s = scroll_.get()) s->inertia = false;
  const int pages = pageCount();
  // pageCount is at least 2, so this never divides by zero. Three pages give a step of 0.5 and
  // points at 0, 0.5 and 1.
  stepSize = 1.0f / static_cast<float>(pages - 1);
  points.clear();
  for (int i = 0; i < pages; ++i) points.push_back(static_cast<float>(i) * stepSize);
  if (enableScaling) {
    DragEnd();
    PreviousItem();
  }
}

void ScrollRectSnap::update() {
  if (ScrollRect* s = scroll_.get()) {
    const float elasticity = s->elasticity;
    if (LerpH) {
      // The cap keeps the view from shooting past its target. With scrollSpeed 2 and an elasticity
      // of 0.1 each frame covers 0.2 of the remaining way; on a wrap the factor 5 makes it 1, a
      // single jump.
      const float t = std::min(1.0f, scrollSpeed * scrollSpeedLst * elasticity);
      const float x = s->horizontalNormalizedPosition();
      s->setHorizontalNormalizedPosition(x + (targetH - x) * t);
      if (std::abs(s->horizontalNormalizedPosition() - targetH) < kArrived) {
        // Covering a share of the remaining way only creeps closer, so the last bit is set exactly
        // and the glide ends.
        s->setHorizontalNormalizedPosition(targetH);
        LerpH = false;
        scrollSpeedLst = 1;
      }
    }
    if (LerpV) {
      const float t = std::min(1.0f, scrollSpeed * elasticity);
      const float y = s->verticalNormalizedPosition();
      s->setVerticalNormalizedPosition(y + (targetV - y) * t);
      if (std::abs(s->verticalNormalizedPosition() - targetV) < kArrived) {
        s->setVerticalNormalizedPosition(targetV);
        LerpV = false;
      }
    }
  }
  if (enableScaling) {
    for (size_t i = 0; i < items.size(); ++i) {
      UiRect* item = items[i].get();
      if (!item) continue;
      const float goal = static_cast<int>(i) == index ? kLargeScale : kSmallScale;
      Transform& t = item->transform();
      const float now = t.localScale().x;
      // Eased from the x scale and applied to all three axes: an item at 0.5 heading for 1.2 is at
      // 0.71 after one frame.
      t.setLocalScale(Vec3(now + (goal - now) * kScaleEase));
    }
  }
}

void ScrollRectSnap::NextItem() {
  scrollSpeedLst = 1;
  // Steps from the target and not from the view's position, so quick clicks during a glide add up.
  targetH += stepSize;
  // The margin allows for rounding in the repeated additions, so a last page that lands slightly
  // above 1 does not wrap.
  if (targetH > 1 + kArrived) {
    targetH = 0;
    scrollSpeedLst = kWrapMultiplier;
  }
  LerpH = true;
}

void ScrollRectSnap::PreviousItem() {
  scrollSpeedLst = 1;
  targetH -= stepSize;
  if (targetH < -kArrived) {
    targetH = 1;
    scrollSpeedLst = kWrapMultiplier;
  }
  LerpH = true;
}

void ScrollRectSnap::OnDrag() {
  LerpH = false;
  LerpV = false;
}

void ScrollRectSnap::DragEnd() {
  ScrollRect* s = scroll_.get();
  if (!s || points.empty()) return;
  if (snapInH) {
    targetH = points[static_cast<size_t>(nearest(points, s->horizontalNormalizedPosition()))];
    LerpH = true;
  }
  if (snapInV) {
    targetV = points[static_cast<size_t>(nearest(points, s->verticalNormalizedPosition()))];
    LerpV = true;
  }
}

void ScrollRectSnap::showPage(int page) {
  const int last = pageCount() - 1;
  targetH = static_cast<float>(std::clamp(page, 0, last)) / static_cast<float>(last);
  LerpH = false;
  scrollSpeedLst = 1;
  // Another component's onEnable may call this before start has set scroll_, so the ScrollRect is
  // looked up directly then.
  ScrollRect* s = scroll_ ? scroll_.get() : getComponent<ScrollRect>();
  if (s) s->setHorizontalNormalizedPosition(targetH);
}

int ScrollRectSnap::nearest(const std::vector<float>& points, float position) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(points.size()); ++i) {
    // The strict comparison keeps the earlier page on a tie: with points 0 and 1, position 0.5
    // gives page 0. An empty list also gives 0, so callers must rule that out before indexing.
    if (std::abs(points[static_cast<size_t>(i)] - position) < std::abs(points[static_cast<size_t>(best)] - position)) {
      best = i;
    }
  }
  return best;
}

SNIPER_BIND(ScrollRectSnap) {
  bind<ScrollRectSnap>("ScrollRectSnap")
      .field("screens", &ScrollRectSnap::screens)
      .field("snapInH", &ScrollRectSnap::snapInH)
      .field("snapInV", &ScrollRectSnap::snapInV)
      .field("enableScaling", &ScrollRectSnap::enableScaling)
      .field("scrollSpeed", &ScrollRectSnap::scrollSpeed)
      .field("items", &ScrollRectSnap::items)
      .field("index", &ScrollRectSnap::index)
      .op("NextItem", &ScrollRectSnap::NextItem)
      .op("PreviousItem", &ScrollRectSnap::PreviousItem)
      .op("OnDrag", &ScrollRectSnap::OnDrag)
      .op("DragEnd", &ScrollRectSnap::DragEnd);
}

}  // namespace sniper
