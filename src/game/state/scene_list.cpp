/*
 * Registers the ordered scene names with the engine during static initialisation.
 */
#include "game/state/scene_list.hpp"

#include <string>
#include <vector>

#include "platform/core/scene_registry.hpp"

namespace sniper {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
  std::vector<std::string> scenes{kSplashScene, kMenuScene};
  for (int i = 1; i <= kLevelSceneCount; ++i) scenes.push_back("Level" + std::to_string(i));
  // Follows Splash (0), Menu (1) and the levels (2..21), so it gets index 22.
  scenes.push_back(kMissionMenuScene);
  setBuildScenes(std::move(scenes));
  return true;
}();

}  // namespace
}  // namespace sniper
