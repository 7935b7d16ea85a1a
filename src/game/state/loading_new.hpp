// The campaign's loading screen: full, it loads the scene of the saved campaign level number.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class LoadingNew : public Component {
 public:
  Ref<GameObject> loadingbar;
  float currentamount = 0;
  float speed = 0;

  void start() override;
  void update() override;
  void onDisable() override;
};

}  // namespace sniper
