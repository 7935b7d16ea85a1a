// The script of the nightclub street ("Level15"): the mafia leader walks out of the club to his car between his two
// guards, and once he lies dead ("Speed" 3.1 on his animator) the guards stop where they are, every frame, whatever
// else would set them walking again.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class PathMover;

class Level15Script : public Component {
 public:
  Ref<PathMover> enemy1;  // the first guard's path mover
  Ref<PathMover> enemy2;  // the second guard's
  Ref<Animator> Boos;     // the leader's animator

  void update() override;
  void checkSetup(SetupReport& report) const override;
};

}  // namespace sniper
