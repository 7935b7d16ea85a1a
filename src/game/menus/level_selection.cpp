/*
 * Seeds the saved counters on a first run, then hides the lock icons of opened levels. start
 * clears islvlupdate, so the next update runs UnlockLevel, which sets the flag and ends the
 * polling. UnlockLevel reads the level from the store again and does not use lvl. Counter only
 * switches the two stages and touches no saved value.
 */
#include "game/menus/level_selection.hpp"

#include <string>

#include "game/state/saved_keys.hpp"

namespace sniper {
namespace {

// An index past the list or an empty reference is ignored.
void show(const std::vector<Ref<GameObject>>& list, size_t i, bool on) {
  if (i < list.size()) {
    if (GameObject* o = list[i].get()) o->setActive(on);
  }
}

}  // namespace

void levelSelection::start() {
  KeyValueStore& prefs = world().prefs();
  world().log("levelSelection is working" + std::to_string(prefs.getInt(saved::kLevel)));
  islvlupdate = false;
  if (!prefs.hasKey(saved::kOnce)) {
    // "once" without the counters would never let them be set up again.
    const KeyValueStore::Batch together(prefs);
    prefs.setInt(saved::kOnce, 1);
    prefs.setInt(saved::kLevel, 1);
    prefs.setInt(saved::kCurrentLevel, 1);
  }
  // Read after the seeding, so a first run gets 1 here.
  lvl = prefs.getInt(saved::kLevel);
}

void levelSelection::update() {
  if (!islvlupdate) UnlockLevel();
}

void levelSelection::UnlockLevel() {
  // The loop includes the level itself: with 1 stored, icons 0 and 1 are hidden.
  const int level = world().prefs().getInt(saved::kLevel);
  // Icons past the last one are ignored, however far the counter has gone.
  for (int i = 0; i <= level && i < static_cast<int>(locks.size()); ++i) {
    show(locks, static_cast<size_t>(i), false);
    world().log("levelSelection" + std::to_string(level));
  }
  world().log("");
  islvlupdate = true;
}

// A page other than 1 or 2 changes nothing.
void levelSelection::Counter(int page) {
  if (page == 2) {
    show(levelStages, 0, false);
    show(levelStages, 1, true);
    world().log("rightbutton");
  } else if (page == 1) {
    show(levelStages, 0, true);
    show(levelStages, 1, false);
    world().log("leftbutton");
  }
}

SNIPER_BIND(levelSelection) {
  bind<levelSelection>("levelSelection")
      .field("locks", &levelSelection::locks)
      .field("levelStages", &levelSelection::levelStages)
      .field("lvl", &levelSelection::lvl)
      .field("islvlupdate", &levelSelection::islvlupdate)
      .op("UnlockLevel", &levelSelection::UnlockLevel)
      .op("Counter", &levelSelection::Counter);
}

}  // namespace sniper
