// Mission 4's start manager: the briefing-gated opening with its panel.
#pragma once

#include "game/missions/briefing_start_manager.hpp"

namespace sniper {

class StartMangarLevelFour : public BriefingStartManager {
 public:
  StartMangarLevelFour() : BriefingStartManager({}, 0.2f) {}

  static bool help;  // briefing gate; nothing in the game sets it

 protected:
  bool& helpGate() override { return help; }
};

}  // namespace sniper
