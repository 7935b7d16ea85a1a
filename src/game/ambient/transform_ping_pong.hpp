// A prop that slides back and forth along the world x axis: every frame it moves 0.3 × (frame time) of the way to a
// point 550 m ahead of it (about 165 m per second of game time), towards +x while `side` is set and −x while it is
// clear. switch_direction flips `side`, first 0.5 s after the start and then every 3.6 s, so a prop that starts with
// `side` clear first makes a short run towards −x and then swings between two ends 594 m apart.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class transform_ping_pong : public Component {
 public:
  bool side = false;  // true: moving towards +x

  void start() override;
  void update() override;
  void switch_direction();
};

}  // namespace sniper
