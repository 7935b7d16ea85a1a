// The game's scenes in build order: 0 the start-up splash, 1 "Menu", 2..21 "Level1".."Level20". The list is given to
// the engine's scene registry when the program starts; the level table (level_table.hpp) refers to the levels by
// these build indices.
#pragma once

namespace sniper {

inline constexpr int kSceneCount = 22;
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "Menu";

}  // namespace sniper
