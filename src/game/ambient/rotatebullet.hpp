// Spins a bullet model 10° about its own z axis (its flight axis) every frame, and holds still while the level is
// paused (UserInterface::pauseBool); the step is per frame, so the spin does not slow in slow motion.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class rotatebullet : public Component {
 public:
  void update() override;
};

}  // namespace sniper
