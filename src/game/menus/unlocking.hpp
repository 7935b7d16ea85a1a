// The red marker on the newest playable campaign level's button. It is set again each time the level select is
// shown (also when a level's next button opens the menu straight on it), and by the scene's bindings of Currentlvl.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class unlocking : public Component {
 public:
  std::vector<Ref<GameObject>> RedBox;

  void onEnable() override;

  void Currentlvl();
};

}  // namespace sniper
