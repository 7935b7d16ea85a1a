// Detaches its object from its parent when it starts.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class nullparent : public Component {
 public:
  void start() override;
};

}  // namespace sniper
