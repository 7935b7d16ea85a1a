// The walk driver on every walking character: feeds its animator the walking speed ("Speed") and turning rate
// ("Direction") from its path mover or navigation agent, and holds both still once the level's decisive moment has
// come (the decisive shot, or the alarm), so the poses other components set then (death, panic) stay.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class NavAgent;
class PathMover;

class MoveAnimator : public Component {
 public:
  // Looked up at start; a part removed later reads as absent.
  Ref<PathMover> sMove;
  Ref<NavAgent> nAgent;
  Ref<Animator> animator;
  float lastRotY = 0;

  void start() override;
  void animationStep() override;
};

}  // namespace sniper
