/*
 * Polls keyboard and mouse each frame and forwards them to two sibling components, the input
 * controller and the rifle holder. Nothing is handled unless an input source and both siblings
 * exist.
 */
#include "game/weapon/desktop_controls.hpp"

#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/input/input.hpp"

namespace sniper {

void DesktopControls::update() {
  Input* in = Input::current();
  auto* controls = getComponent<FPSInputController>();
  auto* holder = getComponent<GunHanddle>();
  if (!in || !controls || !holder) return;
  // Held state is read here, so a fire request goes out every frame; the other keys act once per
  // press.
  if (in->getKey("space")) controls->ShootbtnClick();
  if (in->getKeyDown("e") || in->getMouseButtonDown(1)) controls->ZoombtnClick();
  const float wheel = in->mouseScrollDelta().y;
  // Only the sign counts: one step per frame, however far the wheel turned.
  if (wheel > 0) holder->ZoomAdjust(1);
  if (wheel < 0) holder->ZoomAdjust(-1);
  if (in->getKeyDown("q") || in->getKeyDown("tab")) controls->GunSwitchbtnClick();
  if (in->getKeyDown("t")) controls->Auto_fire();
  if (in->getKeyDown("r")) holder->Reload();
}

SNIPER_BIND(DesktopControls) { bind<DesktopControls>("DesktopControls"); }

}  // namespace sniper
