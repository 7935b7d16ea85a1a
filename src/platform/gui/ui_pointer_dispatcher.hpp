// Turns the Input service's touches into widget events (see ui_pointer_handler.hpp for the rules): which widget a
// finger pressed, whether it became a drag, and whether it ended in a click. One per GuiSystem; it keeps what each
// finger is doing from frame to frame.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/gui/ui_pointer_handler.hpp"
#include "platform/input/touch.hpp"

namespace sniper {

class World;
class GameObject;

class UiPointerDispatcher {
 public:
  // A finger must move this far (GUI pixels) before a press turns into a drag.
  static constexpr float kDragThreshold = 10.0f;

  // Hands this frame's touches (Input positions, bottom-left origin) to the widgets.
  void process(World& world, const std::vector<Touch>& touches);
  // Forgets every finger without sending events (the scene that held the widgets is going).
  void clear() { pointers_.clear(); }
  // The finger's current touch landed on a widget.
  bool landedOnWidget(int fingerId) const;

 private:
  struct Pointer {
    int fingerId = 0;
    Vec2 pressPosition{0.0f};
    Vec2 lastPosition{0.0f};
    Ref<Component> press;
    Ref<Component> drag;
    bool onWidget = false;
    bool dragging = false;
    bool canClick = true;
    bool seen = false;
    bool done = false;
  };

  void land(World& world, int fingerId, Vec2 guiPoint);
  void move(Pointer& p, Vec2 guiPoint);
  void release(World& world, Pointer& p, Vec2 guiPoint, bool ended);
  static UiPointerEvent event(const Pointer& p, Vec2 guiPoint);

  std::vector<Pointer> pointers_;
};

}  // namespace sniper
