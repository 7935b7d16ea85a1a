#include "game/hud/campaign_level_played.hpp"

#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/world.hpp"

namespace sniper {

int campaignLevelPlayed(World& world) {
  const int stored = world.prefs().getInt(saved::kNewLevels);
  if (stored != 0) return stored;
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    if (campaignLevel(n)->sceneName == world.activeSceneName()) return n;
  }
  return 0;
}

}  // namespace sniper
