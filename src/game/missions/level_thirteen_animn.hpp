// A fatal marker: every contact is logged; a walking marker ("CubeAnim") that touches it removes the marker and
// fails the level at once.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class LevelThirteenAnimn : public Component {
 public:
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
