// Switches on the first projector of its object or below it half a second after it starts.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class activateMe : public Component {
 public:
  void start() override;
  void av();
};

}  // namespace sniper
