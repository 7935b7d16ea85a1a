// Turns its object 5° about its own x axis every frame, and holds still while the level is paused
// (UserInterface::pauseBool); slow motion does not slow it, the step is per frame.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class RotateFirebase : public Component {
 public:
  void update() override;
};

}  // namespace sniper
