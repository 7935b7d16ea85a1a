// The scenes of the build, in build order: 0 the start-up splash, 1 "Menu", 2..21 "Level1".."Level20". Other
// scene files (test ranges) can be loaded by name but have no build index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sniper {

inline constexpr int kSceneCount = 22;
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "Menu";

const std::vector<std::string>& buildScenes();
// Build index of a scene name, or -1 when it is not in the build.
int sceneBuildIndex(std::string_view name);
// Name at a build index, or empty when out of range.
std::string sceneNameAt(int buildIndex);

}  // namespace sniper
