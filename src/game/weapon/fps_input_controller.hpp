// Turns the player's fingers into rifle and camera requests: four touch pads (aim by dragging, move stick, fire
// while held, zoom on lift) read every frame, the HUD buttons' handlers, and the fire-mode toggle that switches
// between auto-fire mode and manual mode.
#pragma once

#include <vector>

#include "game/weapon/touch_screen_val.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class FPSController;
class GunHanddle;

class FPSInputController : public Component {
 public:
  GunHanddle* gunHanddle = nullptr;  // on the same object, found on creation
  FPSController* FPSmotor = nullptr;
  TouchScreenVal touchMove;
  TouchScreenVal touchAim;
  TouchScreenVal touchShoot;
  TouchScreenVal touchZoom;
  float TouchSensMult = 0.05f;  // aim-pad pixels to look input
  Ref<GameObject> camBG;        // where the zoom sound plays
  ClipRef zom;                  // the zoom sound
  // The fire-mode toggle's two faces: 0 is shown in manual mode, 1 in auto-fire mode.
  std::vector<Ref<GameObject>> automanual;

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;

  // Paints the four pads again as this pass drew them (the live rifle's scope covers the whole view and is drawn
  // after them, so it paints the pads back over it).
  void paintPads() const;

  void ShootbtnClick();
  void ZoombtnClick();
  void GunSwitchbtnClick();
  void Auto_fire();

 private:
  void playZoomSound();
  void showFace(int shown);
};

}  // namespace sniper
