// Keyboard, mouse and gamepad shortcuts on desktop. They call the same handlers as the HUD buttons, so every rule of
// the rifle (fire rate, bolt, reload) still holds:
//   Space (held)       fire              E or right mouse button   raise / lower the scope
//   mouse wheel        zoom step         Q or Tab                  next rifle
//   T                  fire mode         R                         reload
//   L                  mouse look on / off: while on and a level is being played (not paused, failed or
//                      completed) the mouse is captured, turns the view, and its left button fires
// A gamepad (aiming and moving with the sticks is the input controller's part):
//   right trigger (held)  fire           left trigger (held)       scope up while held
//   right / left shoulder zoom in / out  Y                         next rifle
//   X                     reload         d-pad up                  fire mode
//   Start, B and Back pause and step back like the back key (the level HUD and the menus read them).
// Where a scene puts the zoom slider in place of the zoom pad and the scope button, the scope and zoom inputs move
// the slider instead, as a finger on it would.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class FPSInputController;
class GunHanddle;
class Slider;

class DesktopControls : public Component {
 public:
  // Mouse look chosen with L; class-wide, so it carries over from level to level during a run.
  static bool mouseLook;

  void update() override;

 private:
  Slider* zoomSlider() const;  // the rig's live zoom slider, if its scene shows one
  bool scopeUp() const;
  void toggleScope(FPSInputController& controls);
  void zoomStep(GunHanddle& holder, int step);

  bool scopeHeld_ = false;  // the left trigger holds the scope up
};

}  // namespace sniper
