#include "game/state/mission_table.hpp"

#include <algorithm>

namespace sniper {
namespace {

// Mission 6 has no target figure yet: its marker only says it is coming soon, and it plays from its own button.
// clang-format off
constexpr std::array<Mission, kMissionCount> kMissions = {{
//   n  scene     start manager             map target         fov  briefing  lock key
    {1, "Level1", "StartManagerLevelone",   "SoldierTarget1",  50,  3,        ""},
    {2, "Level2", "StartManagerLeveltwo",   "SoldierTarget2",  45,  3,        "Level2Lock"},
    {3, "Level3", "StartManagerLevelthree", "SoldierTarget3",  40,  3,        "Level3Lock"},
    {4, "Level4", "StartMangarLevelFour",   "SoldierTarget4",  50,  2,        "Level4Lock"},
    {5, "Level5", "startmangaerlevelfive",  "SoldierTarget5",  50,  3,        "Level5Lock"},
    {6, "Level6", "StartManagerLevelSix",   "",                0,   0,        "Level6Lock"},
}};
// clang-format on

static_assert(std::all_of(kMissions.begin(), kMissions.end(),
                          [](const Mission& m) { return m.number == &m - kMissions.data() + 1; }));

}  // namespace

const Mission* mission(int number) {
  if (number < 1 || number > kMissionCount) return nullptr;
  return &kMissions[static_cast<size_t>(number - 1)];
}

const Mission* missionOfScene(std::string_view scene) {
  const auto* it = std::find_if(kMissions.begin(), kMissions.end(), [&](const Mission& m) { return m.scene == scene; });
  return it == kMissions.end() ? nullptr : &*it;
}

const std::array<Mission, kMissionCount>& missions() { return kMissions; }

}  // namespace sniper
