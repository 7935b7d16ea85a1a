// A stop trigger on the road: a car (tagged "de") that drives into it is swapped for its parked twin.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Stopingcar : public Component {
 public:
  Ref<GameObject> car1;  // the moving car
  Ref<GameObject> car2;  // its stopped twin

  void onTriggerEnter(Collider& other) override;
};

}  // namespace sniper
