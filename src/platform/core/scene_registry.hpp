// The scenes of the build, in build order. The game registers its list once (before the first lookup); scenes
// reached by build index are looked up here. Other scene files (test ranges) can be loaded by name but have no build
// index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sniper {

// Sets the build order; a later call replaces it.
void setBuildScenes(std::vector<std::string> names);

const std::vector<std::string>& buildScenes();
// Build index of a scene name, or -1 when it is not in the build.
int sceneBuildIndex(std::string_view name);
// Name at a build index, or empty when out of range.
std::string sceneNameAt(int buildIndex);

}  // namespace sniper
