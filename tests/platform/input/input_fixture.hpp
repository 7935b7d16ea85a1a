// A world with only the input service, stepped by hand at a fixed frame time, for the input tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/diag.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"

namespace sniper::test {

class InputTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;  // real seconds per frame

  InputTest() : input(world.addSystem(std::make_unique<Input>())) { world.setScreenSize(800, 600); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  World world;
  Input& input;
  std::vector<std::string> diags;
  ScopedDiagSink sink{[this](std::string_view tag, std::string_view msg) {
    diags.push_back(std::string(tag) + ": " + std::string(msg));
  }};
};

}  // namespace sniper::test
