// The six missions of the mission menu, beside the level table: mission n plays the level scene of the same number,
// loaded by name, which holds that mission's start manager. The menu's map marker of a mission turns the map
// camera to a field of view, follows the mission's target figure and opens its briefing after a delay; a mission
// is open once its lock key reads 1 (mission 1 has none and is always open).
#pragma once

#include <array>
#include <string_view>

namespace sniper {

struct Mission {
  int number;                     // 1..6, the menu's mission number (its "qwe")
  std::string_view scene;         // the level scene it plays
  std::string_view startManager;  // the component that opens that scene and switches gameplay on
  std::string_view mapTarget;     // object the map camera follows to the target figure; empty: no marker zoom
  float fieldOfView;              // of the map camera while it follows the target; 0 with no marker zoom
  float briefingDelay;            // seconds from the marker to the briefing panel; 0 with no marker zoom
  std::string_view lockKey;       // saved key that opens the mission; empty: always open
};

inline constexpr int kMissionCount = 6;

// The mission with that number, or null outside 1..6.
const Mission* mission(int number);
// The mission that plays the level scene of that name, or null.
const Mission* missionOfScene(std::string_view scene);
const std::array<Mission, kMissionCount>& missions();

}  // namespace sniper
