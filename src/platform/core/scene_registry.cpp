#include "platform/core/scene_registry.hpp"

namespace sniper {

const std::vector<std::string>& buildScenes() {
  static const std::vector<std::string> scenes = [] {
    std::vector<std::string> s{kSplashScene, kMenuScene};
    for (int i = 1; i <= 20; ++i) s.push_back("Level" + std::to_string(i));
    return s;
  }();
  return scenes;
}

int sceneBuildIndex(std::string_view name) {
  const auto& s = buildScenes();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string sceneNameAt(int buildIndex) {
  const auto& s = buildScenes();
  return buildIndex >= 0 && buildIndex < static_cast<int>(s.size()) ? s[static_cast<size_t>(buildIndex)]
                                                                    : std::string();
}

}  // namespace sniper
