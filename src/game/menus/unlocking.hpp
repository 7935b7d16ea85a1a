// The red marker on the newest playable campaign level's button.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class unlocking : public Component {
 public:
  std::vector<Ref<GameObject>> RedBox;

  void Currentlvl();
};

}  // namespace sniper
