// The wheels of the cars driving through a level: one per scene turns every wheel tagged "RightTyre" −20° and every
// wheel tagged "LeftTyre" +12° about its own x axis each physics step (right wheels sit mirrored, so both roll
// forward). The wheels are collected once, when the component starts; wheels that appear later are not turned. They
// turn only while the time scale is exactly 1, so they stop in slow motion and in the briefing.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class tyrerotation : public Component {
 public:
  std::vector<Ref<GameObject>> tyregmRight;  // filled at start
  std::vector<Ref<GameObject>> tyregmLeft;   // filled at start

  void start() override;
  void fixedUpdate() override;
};

}  // namespace sniper
