// A scroll view: a finger drags the content (a UiRect, usually a child of the viewport) across the viewport (the
// UiRect named by viewport, or this object's own rectangle), horizontally and/or vertically. After the finger lifts
// the content glides on with its release speed, slowing by decelerationRate (the share of speed kept per second)
// when inertia is on. Beyond the edges:
//   - Elastic: while dragged the content follows the finger less and less (rubber band); let go, it springs back in
//     about `elasticity` seconds;
//   - Clamped: it stops at the edges;
//   - Unrestricted: no edges.
// All of it runs in real (unscaled) time, so the scroll view moves while the game is paused at time scale 0.
//
// normalizedPosition is (0, 0) with the content's left and bottom edges on the viewport's, (1, 1) with its right
// and top edges on it; content smaller than the viewport reads 0 or 1. Setting it moves the content at once.
// The scroll view itself catches touches over the viewport, so a drag anywhere on it scrolls; a touch on a button
// inside presses the button until the finger moves far enough to scroll, which lets the button go.
//
// It assumes no scale or rotation between the viewport and the content. onBeginDrag / onDrag / onEndDrag run when a
// drag starts, moves and ends; onValueChanged when the normalized position changed during a frame.
//
// Content:
//   {"type": "ScrollRect", "content": {"ref": "Levels/Viewport/Content"}, "viewport": {"ref": "Levels/Viewport"},
//    "horizontal": true, "vertical": false, "movementType": "Elastic", "elasticity": 0.1, "inertia": true,
//    "decelerationRate": 0.135, "onBeginDrag": [], "onDrag": [], "onEndDrag": [], "onValueChanged": []}
#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"
#include "platform/gui/ui_element.hpp"
#include "platform/gui/ui_pointer_handler.hpp"
#include "platform/gui/ui_rect.hpp"

namespace sniper {

class ScrollRect : public Component, public UiElement, public UiPointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<UiRect> content;
  Ref<UiRect> viewport;  // null: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // real seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after one real second
  std::vector<OpBinding> onBeginDrag;
  std::vector<OpBinding> onDrag;
  std::vector<OpBinding> onEndDrag;
  std::vector<OpBinding> onValueChanged;

  void onDisable() override;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);
  // Canvas units per real second.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = Vec2(0.0f); }
  bool isDragging() const { return dragging_; }

  // One frame of gliding and springing back, `realSeconds` long; the GUI service calls it once a frame.
  void tick(float realSeconds);

  bool isRaycastTarget() const override { return true; }

  bool handlesDrag() const override { return true; }
  void potentialDrag(const UiPointerEvent& e) override;
  void beginDrag(const UiPointerEvent& e) override;
  void drag(const UiPointerEvent& e) override;
  void endDrag(const UiPointerEvent& e) override;

 private:
  struct Bounds {
    Vec2 viewMin{0.0f}, viewSize{0.0f};
    Vec2 contentMin{0.0f}, contentSize{0.0f};
  };
  bool bounds(Bounds& b) const;
  // How far the content must move to sit within the edges after moving by `delta` (0 on free axes).
  Vec2 edgeOffset(const Bounds& b, Vec2 delta) const;
  std::optional<Vec2> pointerInView(Vec2 guiPoint) const;
  void moveContentTo(Vec2 anchoredPosition);
  bool axisOn(int axis) const { return axis == 0 ? horizontal : vertical; }
  static void run(const std::vector<OpBinding>& bindings);

  bool dragging_ = false;
  Vec2 velocity_{0.0f};
  Vec2 dragStartPointer_{0.0f};
  Vec2 dragStartContent_{0.0f};
  Vec2 previousContent_{0.0f};
  bool havePrevious_ = false;
  Vec2 reportedPosition_{-1.0f};
};

template <>
struct EnumNames<ScrollRect::MovementType> {
  static constexpr const char* names[] = {"Unrestricted", "Elastic", "Clamped"};
};

}  // namespace sniper
