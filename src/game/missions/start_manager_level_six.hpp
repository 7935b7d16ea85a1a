// Mission 6's start manager: the briefing-gated opening; its Play button shows 6.5 s after start at the latest.
#pragma once

#include "game/missions/briefing_start_manager.hpp"

namespace sniper {

class StartManagerLevelSix : public BriefingStartManager {
 public:
  StartManagerLevelSix() : BriefingStartManager({.showsPlayLate = true}, 2) {}

  static bool help;  // briefing gate; nothing in the game sets it

 protected:
  bool& helpGate() override { return help; }
};

}  // namespace sniper
