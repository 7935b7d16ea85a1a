// Button clicks and looks.
#include "platform/gui/button.hpp"

#include "platform/gui/canvas.hpp"
#include "platform/gui/image.hpp"

namespace sniper {

// Turns pointer clicks and press() calls into handler runs behind one gate, canPress(), and keeps
// a count of held touches that only syncVisuals() reads here, to pick the tint. Disabling zeroes
// the count, so a touch whose release never arrives cannot leave the button looking pressed when
// it is enabled again.
void Button::onDisable() { heldTouches_ = 0; }

bool Button::canPress() const {
  if (!alive() || !interactable || !isActiveAndEnabled()) return false;
  const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  return !canvas || canvas->enabled();
}

bool Button::press() {
  if (!canPress()) return false;
  runHandlers();
  return true;
}

void Button::runHandlers() {
  // Handlers may hide or destroy this button (and with it these lists), so they run from copies.
  const std::vector<OpBinding> bindings = onClick;
  const auto listeners = listeners_;
  for (const OpBinding& b : bindings) b.invoke();
  for (const auto& l : listeners) l();
}

UiGraphic* Button::graphic() const {
  if (UiGraphic* g = targetGraphic.get()) return g;
  return gameObject().getComponent<Image>();
}

void Button::syncVisuals() {
  UiGraphic* g = graphic();
  if (!g) return;
  // This test comes first, so a button that is held while not interactable shows disabledColor,
  // not pressedColor.
  if (!interactable)
    g->setTint(disabledColor);
  else if (isPressed())
    g->setTint(pressedColor);
  else
    g->setTint(normalColor);
}

void Button::pointerDown(const UiPointerEvent&) { ++heldTouches_; }

void Button::pointerUp(const UiPointerEvent&) {
  // A release can follow onDisable(), which already zeroed the count. Unguarded it would drop to
  // -1, and the next touch would only bring it back to 0, with no pressed look.
  if (heldTouches_ > 0) --heldTouches_;
}

void Button::pointerClick(const UiPointerEvent&) {
  if (canPress()) runHandlers();
}

SNIPER_BIND(Button) {
  bind<Button>("Button")
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("targetGraphic", &Button::targetGraphic)
      .op("setInteractable", &Button::setInteractable);
}

}  // namespace sniper
