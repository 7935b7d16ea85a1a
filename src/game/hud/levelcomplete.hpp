// The level-complete panel's campaign step: each time the panel is shown it unlocks the next campaign level when
// the one just completed was the newest unlocked one, and leaves the progress alone on a replay.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Levelcomplete : public Component {
 public:
  void onEnable() override;
};

}  // namespace sniper
