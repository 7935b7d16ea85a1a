// A follower camera: keeps `distance` metres behind its target (along the target's heading) and `height` metres
// above it, easing its height and its heading towards the wanted ones, and looks at the target. It follows in
// lateUpdate(), after everything has moved. The target is set at run time (the car ambush points it at the attacker
// that opens fire); without one it stays put.
//
// Content:
//   {"type": "SmoothFollow", "distance": 10, "height": 5, "heightDamping": 2, "rotationDamping": 3}
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class SmoothFollow : public Component {
 public:
  Ref<GameObject> target;
  float distance = 10;        // metres behind the target, on the horizontal plane
  float height = 5;           // metres above the target
  float heightDamping = 2;    // per second: the share of the height gap closed each second (times the frame time)
  float rotationDamping = 3;  // per second, the same for the heading

  void lateUpdate() override;
};

}  // namespace sniper
