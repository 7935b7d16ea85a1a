// The game's scenes in build order: 0 the start-up splash, 1 "Menu", 2..21 "Level1".."Level20", then 22 the mission
// menu, which comes after the levels so that the level table's build indices stay as they are. The list is given to
// the engine's scene registry when the program starts; the level table (level_table.hpp) refers to the levels by
// these build indices.
#pragma once

namespace sniper {

inline constexpr int kLevelSceneCount = 20;
inline constexpr int kFirstLevelBuildIndex = 2;
inline constexpr int kSceneCount = 23;
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kMissionMenuScene = "MissionMenu";
inline constexpr int kMissionMenuBuildIndex = 22;
// The firing range is not in the build order: the campaign menu loads it by name.
inline constexpr const char* kRangeScene = "Range";

}  // namespace sniper
