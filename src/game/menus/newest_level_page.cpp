#include "game/menus/newest_level_page.hpp"

#include <algorithm>

#include "game/menus/scroll_rect_snap.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"

namespace sniper {

void NewestLevelPage::onEnable() {
  ScrollRectSnap* pages = scroller.get();
  if (!pages || levelsPerPage < 1) return;
  // A finished campaign, or a counter past the last button, stays on the last level's page.
  const int newest = std::clamp(world().prefs().getInt(saved::kRedCircle), 0, kCampaignLevelCount - 1);
  pages->showPage(newest / levelsPerPage);
}

SNIPER_BIND(NewestLevelPage) {
  bind<NewestLevelPage>("NewestLevelPage")
      .field("scroller", &NewestLevelPage::scroller)
      .field("levelsPerPage", &NewestLevelPage::levelsPerPage);
}

}  // namespace sniper
