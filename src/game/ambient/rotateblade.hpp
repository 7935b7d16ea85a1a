// A blade that turns 20° about its own y axis every frame: a fixed step per frame, so it keeps turning while the game
// is paused or in slow motion (a tail rotor, a wind vane).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class rotateblade : public Component {
 public:
  void update() override;
};

}  // namespace sniper
