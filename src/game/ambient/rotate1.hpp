// A slow turntable: −2° about its own z axis every frame, whatever the time scale (it keeps turning while paused).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Rotate1 : public Component {
 public:
  void update() override;
};

}  // namespace sniper
