/*
 * Start-up hands the aim camera to the listed rifles and ends by switching to the chosen number.
 * Later requests for a shot, a reload or a zoom step go to the rifle in CurrentGun and do nothing
 * while there is none. Both ways of switching end in SwitchGun(int), which sets GunIndex and
 * CurrentGun together. The scope flag is static on Gun, so it belongs to no single rifle.
 */
#include "game/weapon/gun_handdle.hpp"

#include "game/weapon/fps_controller.hpp"
#include "game/weapon/gun.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

int GunHanddle::gunnumber = 0;
Ref<GunHanddle> GunHanddle::Insatnce = nullptr;

void GunHanddle::start() {
  Insatnce = this;
  // A list filled in beforehand is kept as it is, since its order decides the rifle numbers.
  if (Guns.empty()) {
    for (Gun* g : gameObject().getComponentsInChildren<Gun>()) Guns.emplace_back(g);
  }
  for (const Ref<Gun>& ref : Guns) {
    Gun* g = ref.get();
    if (!g) continue;
    if (Camera* cam = FPScamera.get()) {
      g->NormalCamera = cam;
      g->fovTemp = cam->fieldOfView;
    }
  }
  SwitchGun(gunnumber);
}

void GunHanddle::SwitchGun(int index) {
  Camera* cam = FPScamera.get();
  // A disabled aim camera refuses the switch before any rifle is touched, so the current one stays
  // as it was.
  if (cam && !cam->enabled()) return;
  for (const Ref<Gun>& g : Guns) {
    if (g) g->SetActive(false);
  }
  if (!Guns.empty() && index >= 0 && index < static_cast<int>(Guns.size())) {
    GunIndex = index;
    CurrentGun = Guns[static_cast<size_t>(index)];
    if (CurrentGun) CurrentGun->SetActive(true);
  }
}

void GunHanddle::SwitchGun() {
  int next = GunIndex + 1;
  // Wraps past the end: with three rifles, index 2 gives 3, which becomes 0.
  if (next >= static_cast<int>(Guns.size())) next = 0;
  SwitchGun(next);
}

void GunHanddle::Shoot() {
  if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::Zoom() {
  // A toggle, so two calls cancel out; ZoomEnd lowers the scope whatever its state.
  if (CurrentGun) Gun::Zooming = !Gun::Zooming;
}

void GunHanddle::ZoomEnd() { Gun::Zooming = false; }

void GunHanddle::Reload() {
  if (Gun* g = CurrentGun.get()) g->Reload();
}

void GunHanddle::ZoomAdjust(int delta) {
  if (CurrentGun) CurrentGun->ZoomDelta(delta);
}

void GunHanddle::HoldBreath(int noiseMult) {
  if (Gun* g = CurrentGun.get(); g && g->FPSmotor) g->FPSmotor->Holdbreath(static_cast<float>(noiseMult));
}

void GunHanddle::Hide(GameObject*, bool) {}

SNIPER_BIND(GunHanddle) {
  bind<GunHanddle>("GunHanddle")
      .field("FPScamera", &GunHanddle::FPScamera)
      .field("Guns", &GunHanddle::Guns)
      .field("GunIndex", &GunHanddle::GunIndex)
      .op("SwitchGun", static_cast<void (GunHanddle::*)()>(&GunHanddle::SwitchGun))
      .op("SwitchGunTo", static_cast<void (GunHanddle::*)(int)>(&GunHanddle::SwitchGun))
      .op("Shoot", &GunHanddle::Shoot)
      .op("Zoom", &GunHanddle::Zoom)
      .op("ZoomEnd", &GunHanddle::ZoomEnd)
      .op("Reload", &GunHanddle::Reload)
      .op("ZoomAdjust", &GunHanddle::ZoomAdjust)
      .op("HoldBreath", &GunHanddle::HoldBreath)
      .staticField("gunnumber", &GunHanddle::gunnumber)
      .staticField("Insatnce", &GunHanddle::Insatnce);
}

}  // namespace sniper
