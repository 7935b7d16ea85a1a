// A car stop: a "Carstop" contact swaps the moving car for its stopped twin and lets the villain out.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class level6Anims : public Component {
 public:
  Ref<GameObject> Car1On;
  Ref<GameObject> Car2Off;
  Ref<GameObject> Villian;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
