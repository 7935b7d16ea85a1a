// Mission 5's start manager: the briefing-gated opening with its panel, two seconds a letter.
#pragma once

#include "game/missions/briefing_start_manager.hpp"

namespace sniper {

class startmangaerlevelfive : public BriefingStartManager {
 public:
  startmangaerlevelfive() : BriefingStartManager({}, 2) {}

  static bool help;  // briefing gate; nothing in the game sets it

 protected:
  bool& helpGate() override { return help; }
};

}  // namespace sniper
