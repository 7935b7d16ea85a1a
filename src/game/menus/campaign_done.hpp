// Tells the player the campaign is finished: its notices are shown once all twenty levels have been completed
// ("RedCircle" 20), hidden before. Every level can still be replayed from the level select.
//
// The campaign is over for the menu when, on top of that, the stored campaign level is past the last one: the
// completion of level 20 leaves "NewLevels" at 21, a level that does not exist. Then PLAY, the complete panel's next
// button and a loading screen with nothing to load open the campaign-complete panel instead of a level. A
// hand-edited store with any number past 20 (22, a million) is read the same way; nothing is written back, so no
// progress is lost, and the first level button pressed stores a real level again.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class CampaignDone : public Component {
 public:
  std::vector<Ref<GameObject>> notices;

  void start() override;

  // Every level has been completed.
  static bool campaignFinished(const KeyValueStore& prefs);
  // Every level has been completed and the stored campaign level is past the last one.
  static bool campaignOver(const KeyValueStore& prefs);
};

}  // namespace sniper
