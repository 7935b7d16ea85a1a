// The script of the scene "Level20", the shopping-centre plaza: the sleeper kneels at the bin planting his bomb,
// 12 s in he gets up and walks away from it, 20 s in the bomb goes off and 2 s later the level is lost, in game time
// (the slowed briefing stretches the wait). The blast comes whatever has happened by then, also after a win; only the
// failure request is the level controller's to ignore, which it does once the level is won or its decisive round is
// on its way. A sleeper who is already dead stays where he lies, and one held for the rifle's shot waits for the
// shot's outcome.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/core/sequence.hpp"

namespace sniper {

class Animator;
class PathMover;

class Level20Scriptt : public Component {
 public:
  Ref<Animator> enemy;    // the sleeper's animator
  Ref<PathMover> enemy1;  // the sleeper's path mover, off until he walks away
  Ref<GameObject> blast;  // the bomb going off, inactive until then

  void start() override;
  void checkSetup(SetupReport& report) const override;

 private:
  Sequence walkAway();
  Sequence countdown();
};

}  // namespace sniper
