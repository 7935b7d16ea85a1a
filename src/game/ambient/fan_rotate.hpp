// A rooftop fan or ventilator: turns its own object about its y axis at 300° per second of game time, after every
// frame's updates. `fan` is kept for the scenes that name the blade object, but the component always turns the
// object it sits on.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class FanRotate : public Component {
 public:
  Ref<GameObject> fan;

  void lateUpdate() override;
};

}  // namespace sniper
