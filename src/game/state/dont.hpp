// Keeps its object through every later scene change.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class dont : public Component {
 public:
  void awake() override;
};

}  // namespace sniper
