// Keeps its object through scene changes, and can load the first campaign level's scene.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class eng : public Component {
 public:
  void awake() override;
  void loadlevel2();
};

}  // namespace sniper
