// The menu's spinning wheels: every object tagged "Tyre" turns −4° about its own x axis each physics step.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class MenuTyre : public Component {
 public:
  std::vector<Ref<GameObject>> tyregm;  // found at start

  void start() override;
  void fixedUpdate() override;
};

}  // namespace sniper
