// The level's clock in the scene "Level10": 55 s after it starts the hostage takers have won, and the level fails
// (a guarded request, so a decisive shot already on its way still counts). ActiveME shows its two objects; only the
// scene calls it.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class level10Manager : public Component {
 public:
  Ref<GameObject> obj1;
  Ref<GameObject> obj2;

  void start() override;

  void ActiveME();
  void FailME();
};

}  // namespace sniper
