/*
 * Looks the level up by scene in a mission run, otherwise takes the stored number, and falls back
 * to the scene when nothing is stored.
 */
#include "game/hud/campaign_level_played.hpp"

#include "game/hud/user_interface.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/world.hpp"

namespace sniper {

int campaignLevelOfActiveScene(World& world) {
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    if (campaignLevel(n)->sceneName == world.activeSceneName()) return n;
  }
  return 0;
}

int campaignLevelPlayed(World& world) {
  if (UserInterface::missionRun) {
    // A mission scene outside the table falls through to the stored level.
    if (const int n = campaignLevelOfActiveScene(world); n != 0) return n;
  }
  const int stored = world.prefs().getInt(saved::kNewLevels);
  if (stored != 0) return stored;
  return campaignLevelOfActiveScene(world);
}

}  // namespace sniper
