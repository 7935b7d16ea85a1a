// Press, drag and click routing for the retained widgets.
#include "platform/gui/ui_pointer_dispatcher.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/gui/ui_tree.hpp"

namespace sniper {
namespace {

// Callers look the handler up again for each event they send, because a callback may have
// destroyed the component; a ref that reads null gives null and the event is skipped.
UiPointerHandler* handlerOf(const Ref<Component>& ref) {
  Component* c = ref.get();
  return c ? componentAs<UiPointerHandler>(*c) : nullptr;
}

// The first enabled handler at or above `hit` that takes presses (or drags).
Component* findHandler(GameObject* hit, bool press) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      // A disabled handler does not swallow the touch: the search goes on to its siblings and then
      // to the parents.
      if (!c->alive() || !c->isActiveAndEnabled()) continue;
      auto* h = componentAs<UiPointerHandler>(*c);
      if (h && (press ? h->handlesPress() : h->handlesDrag())) return c.get();
    }
  }
  return nullptr;
}

}  // namespace

// The delta is taken from lastPosition, so the event has to be built before move() stores the new
// point: from (100, 200) to (104, 197) it is (4, -3).
UiPointerEvent UiPointerDispatcher::event(const Pointer& p, Vec2 guiPoint) {
  return {p.fingerId, guiPoint, p.pressPosition, guiPoint - p.lastPosition};
}

void UiPointerDispatcher::process(World& world, const std::vector<Touch>& touches) {
  const float height = static_cast<float>(world.screenHeight());
  for (Pointer& p : pointers_) p.seen = false;
  for (const Touch& t : touches) {
    const Vec2 gui(t.position.x, height - t.position.y);
    // Finished pointers stay in the list until the end of process(), so they are passed over here;
    // a finger that lifts and lands again in one list gets a fresh pointer.
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.fingerId == t.fingerId && !p.done; });
    if (t.phase == TouchPhase::Began) {
      // The end of this finger's previous touch never arrived, so that touch is closed as
      // canceled, without a click, before the new one lands.
      if (it != pointers_.end()) release(world, *it, it->lastPosition, false);
      land(world, t.fingerId, gui);
      continue;
    }
    // A finger already down when the widgets first saw it has nothing to press.
    if (it == pointers_.end()) continue;
    it->seen = true;
    // Moving first lets the last stretch of a touch still start or feed a drag; the release event
    // after it then has a zero delta.
    move(*it, gui);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      release(world, *it, gui, t.phase == TouchPhase::Ended);
    }
  }
  for (Pointer& p : pointers_) {
    // A finger missing from this frame's touches is let go where it was last seen and cannot
    // click.
    if (!p.seen && !p.done) release(world, p, p.lastPosition, false);
  }
  std::erase_if(pointers_, [](const Pointer& p) { return p.done; });
}

// Tells where the touch began, not where it is now, and reads false once process() has dropped the
// lifted finger.
bool UiPointerDispatcher::landedOnWidget(int fingerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [&](const Pointer& p) { return p.fingerId == fingerId && p.onWidget; });
}

void UiPointerDispatcher::land(World& world, int fingerId, Vec2 gui) {
  Pointer p;
  p.fingerId = fingerId;
  p.pressPosition = p.lastPosition = gui;
  p.seen = true;
  GameObject* hit = UiTree::raycast(world, gui);
  p.onWidget = hit != nullptr;
  p.press = findHandler(hit, true);
  p.drag = findHandler(hit, false);
  const UiPointerEvent e = event(p, gui);
  // Stored before any callback runs; the calls below use the local copy, so they do not depend on
  // the vector's storage.
  pointers_.push_back(p);
  if (UiPointerHandler* h = handlerOf(p.press)) h->pointerDown(e);
  if (UiPointerHandler* h = handlerOf(p.drag)) h->potentialDrag(e);
}

void UiPointerDispatcher::move(Pointer& p, Vec2 gui) {
  const UiPointerEvent e = event(p, gui);
  UiPointerHandler* dragger = handlerOf(p.drag);
  if (dragger && !p.dragging) {
    // The distance is measured from the landing point, not from the last event: (100, 100) to
    // (106, 108) is exactly 10 pixels and starts the drag.
    const bool start =
        dragger->usesDragThreshold() ? glm::length(gui - p.pressPosition) >= kDragThreshold : gui != p.lastPosition;
    if (start) {
      p.dragging = true;
      dragger->beginDrag(e);
      // When one component handles both, it keeps its press and may still be clicked after the
      // drag. Otherwise clearing the press also keeps release() from sending a second pointerUp.
      if (p.press.get() != p.drag.get()) {
        if (UiPointerHandler* h = handlerOf(p.press)) h->pointerUp(e);
        p.press = nullptr;
        p.canClick = false;
      }
    }
  }
  // The movement that starts a drag is also delivered as its first drag(), right after
  // beginDrag().
  if (p.dragging && gui != p.lastPosition) {
    if (UiPointerHandler* d = handlerOf(p.drag)) d->drag(e);
  }
  p.lastPosition = gui;
}

void UiPointerDispatcher::release(World& world, Pointer& p, Vec2 gui, bool ended) {
  p.done = true;
  const UiPointerEvent e = event(p, gui);
  if (UiPointerHandler* h = handlerOf(p.press)) {
    h->pointerUp(e);
    // The hit test is run again at the lift point, and the handler found there must be the one
    // that was pressed; sliding off a button and lifting gives no click.
    if (ended && p.canClick && findHandler(UiTree::raycast(world, gui), true) == p.press.get()) {
      if (UiPointerHandler* again = handlerOf(p.press)) again->pointerClick(e);
    }
  }
  // A canceled touch also gets its endDrag(), so each beginDrag() is closed as long as the
  // component still exists.
  if (p.dragging) {
    if (UiPointerHandler* d = handlerOf(p.drag)) d->endDrag(e);
  }
}

}  // namespace sniper
