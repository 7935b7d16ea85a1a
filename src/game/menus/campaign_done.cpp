/*
 * Sets the notices once, at start, from the saved count of completed levels; a later change shows
 * after the next start.
 */
#include "game/menus/campaign_done.hpp"

#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"

namespace sniper {

void CampaignDone::start() {
  const bool done = campaignFinished(world().prefs());
  for (const Ref<GameObject>& notice : notices) {
    if (GameObject* o = notice.get()) o->setActive(done);
  }
}

bool CampaignDone::campaignFinished(const KeyValueStore& prefs) {
  return prefs.getInt(saved::kRedCircle) >= kCampaignLevelCount;
}

// With twenty levels, a count of 20 and a stored level of 21 pass; 20 and 20 do not.
bool CampaignDone::campaignOver(const KeyValueStore& prefs) {
  return campaignFinished(prefs) && prefs.getInt(saved::kNewLevels) > kCampaignLevelCount;
}

SNIPER_BIND(CampaignDone) { bind<CampaignDone>("CampaignDone").field("notices", &CampaignDone::notices); }

}  // namespace sniper
