#include "game/weapon/gun_zoom.hpp"

#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/gui/slider.hpp"

namespace sniper {

void GunZoom::update() {
  Slider* slider = ZoomSlider.get();
  if (!slider) return;
  const float v = slider->value();
  if (v > 0 && flag) {
    flag = false;
    invoke("ScopeOn", 0.25f);
  } else if (v == 0) {
    ScopeOff();
  }
  if (v > 0) {
    if (sniper::Gun* rifle = steppedRifle()) rifle->IndexZoom = static_cast<int>(v);
  }
}

sniper::Gun* GunZoom::steppedRifle() const {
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
