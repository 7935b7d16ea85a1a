// Mission 3's start manager: no briefing panel; it deactivates its own object when gameplay starts and again with the
// rifles (the rifles' delayed call still runs on the inactive object), and during a briefing the back key leaves.
#pragma once

#include "game/missions/briefing_start_manager.hpp"

namespace sniper {

class StartManagerLevelthree : public BriefingStartManager {
 public:
  StartManagerLevelthree()
      : BriefingStartManager({.hasPanel = false, .endsItself = true, .backKeyLeaves = true}, 0.2f) {}

  static bool help;  // briefing gate; nothing in the game sets it

 protected:
  bool& helpGate() override { return help; }
};

}  // namespace sniper
