#include "game/menus/levelslect.hpp"

#include <algorithm>

#include "game/state/level_table.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/button.hpp"
#include "platform/gui/text.hpp"

namespace sniper {
namespace {

// The mission that plays campaign level `number`'s scene, or 0.
int missionOf(int number) {
  const CampaignLevel* level = campaignLevel(number);
  if (!level) return 0;
  for (const Mission& m : missions()) {
    if (m.scene == level->sceneName) return m.number;
  }
  return 0;
}

// The levels before `number` that are not built, from the first one still locked; a built level behind any of them
// cannot be reached in the campaign.
std::vector<int> unbuiltBefore(int number, int redCircle) {
  std::vector<int> out;
  for (int n = std::max(1, redCircle + 1); n < number; ++n) {
    if (!campaignLevelBuilt(n)) out.push_back(n);
  }
  return out;
}

// Whether the campaign has opened mission `mission` by the time `redCircle` levels are completed, or can open it by
// playing on: the level that writes its lock is completed, or reachable past built levels only.
bool missionOpens(int mission, int redCircle) {
  const Mission* m = sniper::mission(mission);
  if (!m || m->lockKey.empty()) return m != nullptr;
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    if (campaignLevel(n)->lockKey != m->lockKey) continue;
    return n <= redCircle || (campaignLevelBuilt(n) && unbuiltBefore(n, redCircle).empty());
  }
  return false;
}

}  // namespace

std::string levelslect::noteOf(int number, int redCircle) {
  if (!campaignLevel(number)) return "";
  if (!campaignLevelBuilt(number)) return "NOT BUILT";
  const bool locked = number - 1 > redCircle;
  const int mission = missionOf(number);
  if (locked && mission > 0 && !unbuiltBefore(number, redCircle).empty() && missionOpens(mission, redCircle)) {
    return "MISSION " + std::to_string(mission);
  }
  return "";
}

std::string levelslect::hintFor(int redCircle) {
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    if (!noteOf(n, redCircle).starts_with("MISSION")) continue;
    const std::vector<int> gaps = unbuiltBefore(n, redCircle);
    std::string list;
    for (size_t i = 0; i < gaps.size(); ++i) {
      list += (i == 0 ? "" : i + 1 == gaps.size() ? " AND " : ", ") + std::to_string(gaps[i]);
    }
    return std::string("LEVEL") + (gaps.size() > 1 ? "S " : " ") + list + (gaps.size() > 1 ? " ARE" : " IS") +
           " NOT BUILT YET - PLAY LEVEL " + std::to_string(n) + " AS MISSION " + std::to_string(missionOf(n)) +
           " UNDER MISSIONS";
  }
  return "";
}

void levelslect::start() {
  const int r = world().prefs().getInt(saved::kRedCircle);
  const size_t n = std::min(lvlss.size(), Rings.size());
  for (size_t i = 0; i < n; ++i) {
    const bool playable = static_cast<int>(i) <= r;
    if (GameObject* b = lvlss[i].get()) {
      if (auto* button = b->getComponent<Button>()) button->interactable = playable;
    }
    if (GameObject* ring = Rings[i].get()) ring->setActive(!playable);
  }
  for (size_t i = 0; i < notes.size(); ++i) {
    if (Text* t = notes[i].get()) t->text = noteOf(static_cast<int>(i) + 1, r);
  }
  if (Text* t = hint.get()) t->text = hintFor(r);
}

SNIPER_BIND(levelslect) {
  bind<levelslect>("levelslect")
      .field("lvlss", &levelslect::lvlss)
      .field("Rings", &levelslect::Rings)
      .field("notes", &levelslect::notes)
      .field("hint", &levelslect::hint);
}

}  // namespace sniper
