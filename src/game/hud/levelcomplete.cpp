#include "game/hud/levelcomplete.hpp"

#include <string>

#include "game/hud/user_interface.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"

namespace sniper {

void Levelcomplete::onEnable() {
  KeyValueStore& prefs = world().prefs();
  // A mission is played outside the campaign: winning it moves the campaign neither on nor back.
  if (UserInterface::missionRun) return;
  switch (applyCampaignProgression(prefs)) {
    case Progression::FirstLevelCompleted: world().log("inside if condition"); return;
    case Progression::NextLevelUnlocked: world().log("inside else condition"); break;
    case Progression::Replay: world().log("inside else  of else condition"); break;
  }
  world().log("complete values of RedCircle: " + std::to_string(prefs.getInt(saved::kRedCircle)));
}

SNIPER_BIND(Levelcomplete) { bind<Levelcomplete>("Levelcomplete"); }

}  // namespace sniper
