/*
 * Polls the slider each frame and turns its value into the scope's state and the rifle's zoom
 * step. Leaving 0 schedules ScopeOn, which toggles the scope through the rifle holder; ScopeOff
 * clears the shared scope flag directly and arms the slider for the next raise.
 */
#include "game/weapon/gun_zoom.hpp"

#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/gui/slider.hpp"

namespace sniper {

void GunZoom::update() {
  Slider* slider = ZoomSlider.get();
  if (!slider) return;
  const float v = slider->value();
  if (v > 0 && flag) {
    // Cleared before scheduling, because ScopeOn toggles: a call queued on every frame above 0
    // would flip the scope up and down.
    flag = false;
    invoke("ScopeOn", 0.25f);
  } else if (v == 0) {
    ScopeOff();
  }
  if (v > 0) {
    // The cast drops the fraction, so a slider at 2.7 selects step 2 and one at 0.5 selects step
    // 0.
    if (sniper::Gun* rifle = steppedRifle()) rifle->IndexZoom = static_cast<int>(v);
  }
}

void GunZoom::checkSetup(SetupReport& report) const {
  if (!gameObject().activeSelf()) return;
  if (const Transform* hud = transform().parent()) {
    const Transform* button = hud->find("ScopeButton");
    if (button && button->gameObject().activeSelf()) {
      report.problem(*this, "the zoom slider is on beside the scope button ('" + button->gameObject().path() + "')");
    }
  }
  const auto* controls = gameObject().getComponentInParent<FPSInputController>();
  // A pad without width or height counts as absent.
  if (controls && controls->touchZoom.ButtonArea.width > 0 && controls->touchZoom.ButtonArea.height > 0) {
    report.problem(*this,
                   "the zoom slider is on beside the zoom pad (touchZoom of '" + controls->gameObject().path() + "')");
  }
}

sniper::Gun* GunZoom::steppedRifle() const {
  // A set Gun object decides alone: if it carries no rifle, the live one is not used instead.
  if (Gun) return Gun->getComponent<sniper::Gun>();
  GunHanddle* holder = GunHanddle::Insatnce.get();
  return holder ? holder->CurrentGun.get() : nullptr;
}

void GunZoom::ScopeOn() {
  if (GunHanddle* holder = GunHanddle::Insatnce.get()) holder->Zoom();
}

void GunZoom::ScopeOff() {
  if (Slider* slider = ZoomSlider.get()) slider->setValue(0);
  sniper::Gun::Zooming = false;
  flag = true;
}

SNIPER_BIND(GunZoom) {
  bind<GunZoom>("GunZoom")
      .field("Gun", &GunZoom::Gun)
      .field("ZoomSlider", &GunZoom::ZoomSlider)
      .field("flag", &GunZoom::flag)
      .op("ScopeOn", &GunZoom::ScopeOn)
      .op("ScopeOff", &GunZoom::ScopeOff);
}

}  // namespace sniper
