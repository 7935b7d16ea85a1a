// A camera (or any object) that keeps looking at `target`: after every frame's updates it turns towards it, eased
// by spherical interpolation of `damping` × (frame time) of the way when `smooth` is set, at once otherwise. It
// only turns; a rigid body on its object has its rotation frozen at start so physics does not fight it.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class SmoothCameraFollow : public Component {
 public:
  Ref<GameObject> target;
  float damping = 6;  // per second of game time
  bool smooth = true;

  void start() override;
  void lateUpdate() override;
};

}  // namespace sniper
