/*
 * Holds one process-wide ordered list of scene names, in which a name's position is its build
 * index; lookups scan it in order.
 */
#include "platform/core/scene_registry.hpp"

namespace sniper {
namespace {

// The function-local static is built on first use, so another file's static initialiser may call
// in early.
std::vector<std::string>& scenes() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

void setBuildScenes(std::vector<std::string> names) { scenes() = std::move(names); }

const std::vector<std::string>& buildScenes() { return scenes(); }

int sceneBuildIndex(std::string_view name) {
  const auto& s = scenes();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string sceneNameAt(int buildIndex) {
  const auto& s = scenes();
  return buildIndex >= 0 && buildIndex < static_cast<int>(s.size()) ? s[static_cast<size_t>(buildIndex)]
                                                                    : std::string();
}

}  // namespace sniper
