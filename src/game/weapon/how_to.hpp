// A desktop help box for the bullet-camera presets: F steps through the action camera's presets.
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class HowTo : public Component {
 public:
  std::string presetname = "Random Presets";

  void update() override;
  void onGUI() override;
};

}  // namespace sniper
