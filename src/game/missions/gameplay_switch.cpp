/*
 * Helpers that the mission start managers share: two change the scene and pass over empty
 * references without a word, and two only inspect it for the set-up report.
 */
#include "game/missions/gameplay_switch.hpp"

#include "game/missions/briefing_start_manager.hpp"
#include "game/missions/start_manager_levelone.hpp"
#include "game/missions/start_manager_leveltwo.hpp"
#include "game/weapon/gun.hpp"

namespace sniper {

void showObject(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// A rifle object without a Gun is skipped here, so checkGameplaySwitch() is where that mistake
// shows.
void enableRifles(const std::vector<Ref<GameObject>>& rifles) {
  for (const auto& rifle : rifles) {
    if (GameObject* o = rifle.get()) {
      if (Gun* gun = o->getComponent<Gun>()) gun->setEnabled(true);
    }
  }
}

void checkGameplaySwitch(SetupReport& report, const Component& manager, const Ref<GameObject>& gamePlay,
                         const Ref<GameObject>& player, const std::vector<Ref<GameObject>>& rifles,
                         std::string_view rifleField) {
  constexpr size_t kRifles = 6;
  report.requireField(manager, static_cast<bool>(gamePlay), "gamePlay");
  report.requireField(manager, static_cast<bool>(player), "player");
  // Counts filled references, not different rifles: the same rifle named twice counts as two. Five
  // filled entries and an empty one report "5 of the 6", and seven filled are a problem as well.
  size_t set = 0;
  for (const auto& rifle : rifles) {
    const GameObject* o = rifle.get();
    if (!o) continue;
    ++set;
    if (!o->getComponent<Gun>()) report.problem(manager, "the rifle '" + o->path() + "' has no Gun to enable");
  }
  if (set != kRifles) {
    report.problem(manager, std::string(rifleField) + " names " + std::to_string(set) + " of the " +
                                std::to_string(kRifles) + " rifles it enables");
  }
}

// One manager of one of the three types is enough.
bool holdsMissionStartManager(const SetupReport& report) {
  return !report.findAll<BriefingStartManager>().empty() || !report.findAll<StartManagerLevelone>().empty() ||
         !report.findAll<StartManagerLeveltwo>().empty();
}

}  // namespace sniper
