// A copy that removes itself: 1.5 s of game time after it starts (EmitME1), its object is destroyed. Effects spawned
// from templates carry it so they do not pile up in the scene.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class destroyme : public Component {
 public:
  void start() override;
  void EmitME1();
};

}  // namespace sniper
