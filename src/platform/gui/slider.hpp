// A slider on a canvas: a value between minValue and maxValue that a finger sets by touching or dragging along it.
// The value is kept within the range on every set, and rounded to a whole number when wholeNumbers is set; reading
// value() applies the same rule, so a range changed later, or a content value outside it, never shows. A change
// runs the onValueChanged operations with the new value as their float argument (a binding that carries its own
// argument keeps it), then the listeners added by code.
//
// Its look: with fillRect and/or handleRect (UiRects of child objects) the slider moves them along their parent's
// rectangle (the fill's anchors span from the start to the value, the handle's anchors sit at the value), and a
// finger is measured against the handle's parent rectangle (else the fill's, else its own). With neither it draws
// itself: a track of backgroundColor, the filled part in fillColor and a round knob, and catches touches over its
// own rectangle.
//
// Content:
//   {"type": "Slider", "interactable": true, "minValue": 0, "maxValue": 4, "wholeNumbers": false, "value": 0,
//    "direction": "LeftToRight", "fillRect": {"ref": "Zoom/Fill Area/Fill"}, "handleRect": null,
//    "backgroundColor": [0.15, 0.15, 0.15, 0.8], "fillColor": [1, 1, 1, 1],
//    "onValueChanged": [{"target": {"ref": "Player"}, "component": "GunZoom", "op": "SetZoom"}]}
#pragma once

#include <functional>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"
#include "platform/gui/ui_element.hpp"
#include "platform/gui/ui_pointer_handler.hpp"
#include "platform/gui/ui_rect.hpp"

namespace sniper {

class Slider : public Component, public UiElement, public UiPointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  bool interactable = true;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<UiRect> fillRect;
  Ref<UiRect> handleRect;
  Color backgroundColor{0.15f, 0.15f, 0.15f, 0.8f};
  Color fillColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<OpBinding> onValueChanged;

  void awake() override;

  float value() const;
  // Clamps (and rounds), stores, moves the fill and handle, and notifies when the value changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // The value as 0..1 of the range (0 when the range is empty).
  float normalizedValue() const;
  void setNormalizedValue(float t);
  // `v` as setValue would keep it.
  float constrain(float v) const;
  void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }

  void syncVisuals() override;
  void paint(render::GuiBatch& batch, const UiNode& node) override;
  bool isRaycastTarget() const override { return drawsItself(); }

  bool handlesPress() const override { return interactable; }
  void pointerDown(const UiPointerEvent& e) override;
  bool handlesDrag() const override { return interactable; }
  bool usesDragThreshold() const override { return false; }
  void drag(const UiPointerEvent& e) override;

 private:
  friend struct SliderBinding;
  bool drawsItself() const { return !fillRect && !handleRect; }
  void set(float v, bool notify);
  void placeParts();
  void followPointer(Vec2 guiPoint);

  float value_ = 0.0f;
  std::vector<std::function<void(float)>> listeners_;
};

template <>
struct EnumNames<Slider::Direction> {
  static constexpr const char* names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

}  // namespace sniper
