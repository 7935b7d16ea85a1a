#include "game/weapon/desktop_controls.hpp"

#include <algorithm>

#include "game/hud/user_interface.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "game/weapon/gun_zoom.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/gui/slider.hpp"
#include "platform/input/input.hpp"

namespace sniper {

namespace {

// A trigger counts as pulled past this, and as let go below the lower mark (so a trigger resting near the mark
// does not flicker the scope).
constexpr float kTriggerPulled = 0.5f;
constexpr float kTriggerReleased = 0.3f;

}  // namespace

bool DesktopControls::mouseLook = false;

void DesktopControls::update() {
  Input* in = Input::current();
  auto* controls = getComponent<FPSInputController>();
  auto* holder = getComponent<GunHanddle>();
  if (!in || !controls || !holder) return;

  if (in->getKeyDown("l")) mouseLook = !mouseLook;
  const bool playing = !UserInterface::pauseBool && !UserInterface::levelFailBool && !UserInterface::levelCompBool;
  if (mouseLook && playing) in->requestPointerCapture();
  // While the level is played the d-pad and A are the rifle's, not the buttons' (the briefing panel and the pause
  // and result panels leave them to the focus ring).
  const UserInterface* ui = UserInterface::instance.get();
  const GameObject* briefing = ui ? ui->ObjPnl.get() : nullptr;
  const bool padPlays = playing && !(briefing && briefing->activeSelf());
  if (padPlays) {
    if (GuiSystem* gui = GuiSystem::of(world())) gui->focusRing().hold();
  }

  if (in->getKey("space") || (in->pointerCaptured() && in->getMouseButton(0))) controls->ShootbtnClick();
  if (in->getKeyDown("e") || in->getMouseButtonDown(1)) toggleScope(*controls);
  const float wheel = in->mouseScrollDelta().y;
  if (wheel > 0) zoomStep(*holder, 1);
  if (wheel < 0) zoomStep(*holder, -1);
  if (in->getKeyDown("q") || in->getKeyDown("tab")) controls->GunSwitchbtnClick();
  if (in->getKeyDown("t")) controls->Auto_fire();
  if (in->getKeyDown("r")) holder->Reload();

  if (in->gamepadAxis(input::GamepadAxis::RightTrigger) > kTriggerPulled) controls->ShootbtnClick();
  const float scopeTrigger = in->gamepadAxis(input::GamepadAxis::LeftTrigger);
  if (!scopeHeld_ && scopeTrigger > kTriggerPulled) {
    scopeHeld_ = true;
    if (!scopeUp()) toggleScope(*controls);
  } else if (scopeHeld_ && scopeTrigger < kTriggerReleased) {
    scopeHeld_ = false;
    if (scopeUp()) toggleScope(*controls);  // a reload or a rifle switch may have lowered it already
  }
  if (in->getKeyDown("gamepad right shoulder")) zoomStep(*holder, 1);
  if (in->getKeyDown("gamepad left shoulder")) zoomStep(*holder, -1);
  if (in->getKeyDown("gamepad y")) controls->GunSwitchbtnClick();
  if (in->getKeyDown("gamepad x")) holder->Reload();
  if (padPlays && in->getKeyDown("gamepad dpad up")) controls->Auto_fire();  // on a panel it moves the ring
}

Slider* DesktopControls::zoomSlider() const {
  GunZoom* zoom = gameObject().getComponentInChildren<GunZoom>();
  return zoom && zoom->isActiveAndEnabled() ? zoom->ZoomSlider.get() : nullptr;
}

// The slider holds the scope down at 0, so where it is shown the scope is up (or on its way up) when it is not at 0.
bool DesktopControls::scopeUp() const {
  const Slider* slider = zoomSlider();
  return slider ? slider->value() > 0 : Gun::Zooming;
}

// With the slider: to its first step and back to 0.
void DesktopControls::toggleScope(FPSInputController& controls) {
  if (Slider* slider = zoomSlider()) {
    slider->setValue(slider->value() > 0 ? 0.0f : 1.0f);
  } else {
    controls.ZoombtnClick();
  }
}

// With the slider: a step while the scope is up, never down to 0, which would lower it.
void DesktopControls::zoomStep(GunHanddle& holder, int step) {
  if (Slider* slider = zoomSlider()) {
    if (const float v = slider->value(); v > 0) {
      slider->setValue(std::clamp(v + static_cast<float>(step), 1.0f, slider->maxValue));
    }
  } else {
    holder.ZoomAdjust(step);
  }
}

SNIPER_BIND(DesktopControls) {
  bind<DesktopControls>("DesktopControls").staticField("mouseLook", &DesktopControls::mouseLook);
}

}  // namespace sniper
