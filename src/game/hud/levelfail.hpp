// A fixed failure timer: 30 s of game time after the level starts (briefing included, waiting while paused) it asks
// the level controller for a failure. A level completed first, or one whose last kill was already confirmed, does
// not fail.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class levelfail : public Component {
 public:
  void start() override;

  void faildone();
};

}  // namespace sniper
