// A helicopter's main rotor: turns its object about its own z axis at 350° per second of game time, in the physics
// step, so it slows with slow motion and stands still while the game is paused. The rotor object is laid so that its
// z axis is the rotor mast.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class HeliFan : public Component {
 public:
  void fixedUpdate() override;
};

}  // namespace sniper
