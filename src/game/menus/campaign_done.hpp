// Tells the player the campaign is finished: its notices are shown once all twenty levels have been completed
// ("RedCircle" 20), hidden before. Every level can still be replayed from the level select.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class CampaignDone : public Component {
 public:
  std::vector<Ref<GameObject>> notices;

  void start() override;

  static bool campaignFinished(const KeyValueStore& prefs);
};

}  // namespace sniper
