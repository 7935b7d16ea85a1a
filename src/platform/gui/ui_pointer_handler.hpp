// How the GUI service hands touches to the widget controls (Button, Slider, ScrollRect). A touch that lands on a
// widget goes to the first component at or above the object it hit that handles presses, and to the first that
// handles drags. A drag starts once the finger has moved a few pixels (at once for handlers without a threshold);
// when the drag goes to another component than the press, the press is let go and the touch can no longer click
// (a finger that scrolls a list does not press the button it started on). A click is a touch that ended over the
// same press handler it began on.
//
// Touches are not consumed: the Input service still lists every touch for the touch pads and anything else.
#pragma once

#include "platform/core/math.hpp"

namespace sniper {

struct UiPointerEvent {
  int fingerId = 0;
  Vec2 position{0.0f};       // GUI pixels, top-left origin
  Vec2 pressPosition{0.0f};  // where the touch landed, GUI pixels
  Vec2 delta{0.0f};          // GUI pixels moved since the previous event of this touch
};

class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;

  virtual bool handlesPress() const { return false; }
  virtual void pointerDown(const UiPointerEvent&) {}
  // The press ends (lifted, or taken over by a drag elsewhere); a click, if any, follows.
  virtual void pointerUp(const UiPointerEvent&) {}
  virtual void pointerClick(const UiPointerEvent&) {}

  virtual bool handlesDrag() const { return false; }
  virtual bool usesDragThreshold() const { return true; }
  // A touch landed on it that may turn into a drag.
  virtual void potentialDrag(const UiPointerEvent&) {}
  virtual void beginDrag(const UiPointerEvent&) {}
  virtual void drag(const UiPointerEvent&) {}
  virtual void endDrag(const UiPointerEvent&) {}
};

}  // namespace sniper
