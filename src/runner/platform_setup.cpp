#include "runner/platform_setup.hpp"

#include <ostream>

#include "platform/core/world.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_system.hpp"

namespace sniper {
namespace {

// The engine services every platform has. Headless runs mix sound on a loopback device, so that sounds play,
// finish and can be checked exactly as in a window.
Input& addCommonServices(World& world, bool headless) {
  Input& input = world.addSystem(std::make_unique<Input>());
  world.addSystem(std::make_unique<PhysicsSystem>());
  AnimationSystem::install(world);
  world.addSystem(std::make_unique<AudioSystem>(AudioDevice::openForRun(headless)));
  return input;
}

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
  (void)err;
  Input& input = addCommonServices(world, options.headless);
  return std::make_unique<HeadlessPlatform>(input);
}

}  // namespace sniper
