// A build order for engine tests that load scenes by index, shaped like the game's (a splash, a menu and twenty
// levels), so that the engine tests need not link the game.
#include <string>
#include <vector>

#include "platform/core/scene_registry.hpp"

namespace sniper::test {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
  std::vector<std::string> scenes{"Splash", "Menu"};
  for (int i = 1; i <= 20; ++i) scenes.push_back("Level" + std::to_string(i));
  setBuildScenes(std::move(scenes));
  return true;
}();

}  // namespace
}  // namespace sniper::test
