#include "game/hud/objectives.hpp"

#include <algorithm>

#include "game/hud/campaign_level_played.hpp"

namespace sniper {
namespace {

// Only the first fifteen levels have a picture; anything past them in the list is left as the scene has it.
constexpr size_t kPictures = 15;

}  // namespace

Ref<objectives> objectives::Instance = nullptr;

void objectives::start() { Instance = this; }

void objectives::update() { ShowObjective(); }

void objectives::ShowObjective() {
  const int level = campaignLevelPlayed(world());
  const size_t n = std::min(Objctive.size(), kPictures);
  for (size_t i = 0; i < n; ++i) {
    if (GameObject* picture = Objctive[i].get()) picture->setActive(static_cast<int>(i) == level - 1);
  }
}

SNIPER_BIND(objectives) {
  bind<objectives>("objectives")
      .field("Objctive", &objectives::Objctive)
      .op("ShowObjective", &objectives::ShowObjective)
      .staticField("Instance", &objectives::Instance);
}

}  // namespace sniper
