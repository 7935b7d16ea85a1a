// Hides two objects whenever it is enabled.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class spl : public Component {
 public:
  Ref<GameObject> obj1;
  Ref<GameObject> obj2;

  void onEnable() override;
};

}  // namespace sniper
