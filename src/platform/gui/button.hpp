// A button on a canvas. It tints its graphic (the Image on its own object unless targetGraphic names another) with
// normalColor, with pressedColor while a touch that landed on it is held, and with disabledColor while it is not
// interactable. A click — a touch that began on the button and ended on it (the mouse counts as touch 0) — runs the
// onClick operations in order, each with its optional argument, then the listeners added by code. A finger that
// starts dragging a scroll view under the button lets the button go without a click.
//
// The automation script's "press <object>" calls press(): the same handlers, if the button is interactable, enabled
// and on an active object (and its canvas, if any, is enabled).
//
// Content:
//   {"type": "Button", "interactable": true,
//    "onClick": [{"target": {"ref": "User Interface"}, "component": "UserInterface", "op": "PauseFun"}],
//    "normalColor": [1, 1, 1, 1], "pressedColor": [0.78, 0.78, 0.78, 1], "disabledColor": [0.78, 0.78, 0.78, 0.5],
//    "targetGraphic": null}
#pragma once

#include <functional>
#include <vector>

#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"
#include "platform/gui/ui_element.hpp"
#include "platform/gui/ui_graphic.hpp"
#include "platform/gui/ui_pointer_handler.hpp"

namespace sniper {

class Button : public Component, public UiElement, public UiPointerHandler, public Pressable {
 public:
  bool interactable = true;
  std::vector<OpBinding> onClick;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<UiGraphic> targetGraphic;  // null: the Image on this object

  void onDisable() override;

  // Runs the click handlers when the button takes presses; true when it did.
  bool press() override;
  // Whether a press would be taken now.
  bool canPress() const;
  // A touch that began on it is held (whether or not the button is interactable).
  bool isPressed() const { return heldTouches_ > 0; }
  void setInteractable(bool on) { interactable = on; }
  // Code listeners, run after the content bindings on every click.
  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }

  void syncVisuals() override;

  bool handlesPress() const override { return true; }
  void pointerDown(const UiPointerEvent&) override;
  void pointerUp(const UiPointerEvent&) override;
  void pointerClick(const UiPointerEvent&) override;

 private:
  UiGraphic* graphic() const;
  void runHandlers();

  int heldTouches_ = 0;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace sniper
