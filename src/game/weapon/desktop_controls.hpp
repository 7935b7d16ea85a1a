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
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class DesktopControls : public Component {
 public:
  // Mouse look chosen with L; class-wide, so it carries over from level to level during a run.
  static bool mouseLook;

  void update() override;

 private:
  bool scopeHeld_ = false;  // the left trigger holds the scope up
};

}  // namespace sniper
