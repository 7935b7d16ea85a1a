#include "runner/platform_setup.hpp"

#include <ostream>

#include "platform/core/world.hpp"

namespace sniper {
namespace {

class HeadlessPlatform final : public Platform {};

}  // namespace

std::unique_ptr<Platform> makePlatform(World& world, const Options& options, std::ostream& err) {
  (void)world;
  (void)options;
  (void)err;
  return std::make_unique<HeadlessPlatform>();
}

}  // namespace sniper
