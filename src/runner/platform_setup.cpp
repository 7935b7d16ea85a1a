#include "runner/platform_setup.hpp"

#include <ostream>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

// The engine services every platform has.
Input& addCommonServices(World& world) { return world.addSystem(std::make_unique<Input>()); }

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(Input& input) : input_(input) {}
  bool injectKey(const std::string& name, bool down) override { return input_.injectKey(name, down); }
  bool injectTouch(int id, const std::string& phase, Vec2 position) override {
    const auto p = touchPhaseFromName(phase);
    if (!p) return false;
    input_.injectTouch(id, *p, position);
    return true;
  }

 private:
  Input& input_;
};

}  // namespace

std::unique_ptr<Platform> makePlatform(World& world, const Options& options, std::ostream& err) {
  (void)options;
  (void)err;
  Input& input = addCommonServices(world);
  return std::make_unique<HeadlessPlatform>(input);
}

}  // namespace sniper
