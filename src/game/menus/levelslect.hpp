// The level-select buttons: campaign levels 1..RedCircle+1 are playable; the others are locked behind a ring.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class levelslect : public Component {
 public:
  std::vector<Ref<GameObject>> lvlss;  // one button per campaign level (index i = level i + 1)
  std::vector<Ref<GameObject>> Rings;  // the lock ring over each button

  void start() override;
};

}  // namespace sniper
