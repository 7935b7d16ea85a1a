// A loading bar that fills by `speed` per second of game time; full, it loads the menu (build index 1).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class LoadingSplash : public Component {
 public:
  Ref<GameObject> loadingbar;  // a UI object with a filled image
  float currentamount = 0;     // progress 0..100
  float speed = 0;             // progress units per second

  void update() override;
};

}  // namespace sniper
