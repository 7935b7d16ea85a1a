#include "game/weapon/desktop_controls.hpp"

#include "game/hud/user_interface.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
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

  if (in->getKey("space") || (in->pointerCaptured() && in->getMouseButton(0))) controls->ShootbtnClick();
  if (in->getKeyDown("e") || in->getMouseButtonDown(1)) controls->ZoombtnClick();
  const float wheel = in->mouseScrollDelta().y;
  if (wheel > 0) holder->ZoomAdjust(1);
  if (wheel < 0) holder->ZoomAdjust(-1);
  if (in->getKeyDown("q") || in->getKeyDown("tab")) controls->GunSwitchbtnClick();
  if (in->getKeyDown("t")) controls->Auto_fire();
  if (in->getKeyDown("r")) holder->Reload();

  if (in->gamepadAxis(input::GamepadAxis::RightTrigger) > kTriggerPulled) controls->ShootbtnClick();
  const float scopeTrigger = in->gamepadAxis(input::GamepadAxis::LeftTrigger);
  if (!scopeHeld_ && scopeTrigger > kTriggerPulled) {
    scopeHeld_ = true;
    if (!Gun::Zooming) controls->ZoombtnClick();
  } else if (scopeHeld_ && scopeTrigger < kTriggerReleased) {
    scopeHeld_ = false;
    if (Gun::Zooming) controls->ZoombtnClick();  // a reload or a rifle switch may have lowered it already
  }
  if (in->getKeyDown("gamepad right shoulder")) holder->ZoomAdjust(1);
  if (in->getKeyDown("gamepad left shoulder")) holder->ZoomAdjust(-1);
  if (in->getKeyDown("gamepad y")) controls->GunSwitchbtnClick();
  if (in->getKeyDown("gamepad x")) holder->Reload();
  if (in->getKeyDown("gamepad dpad up")) controls->Auto_fire();
}

SNIPER_BIND(DesktopControls) {
  bind<DesktopControls>("DesktopControls").staticField("mouseLook", &DesktopControls::mouseLook);
}

}  // namespace sniper
