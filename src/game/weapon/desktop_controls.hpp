// Keyboard and mouse-wheel shortcuts on desktop. They call the same handlers as the HUD buttons, so every rule of
// the rifle (fire rate, bolt, reload) still holds:
//   Space (held)       fire              E or right mouse button   raise / lower the scope
//   mouse wheel        zoom step         Q or Tab                  next rifle
//   T                  fire mode         R                         reload
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class DesktopControls : public Component {
 public:
  void update() override;
};

}  // namespace sniper
