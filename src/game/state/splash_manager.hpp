// The start-up splash: a row of dots lit one after another while the game loads.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class SplashManager : public Component {
 public:
  std::vector<Ref<GameObject>> dotGO;  // the dots of the loading animation
  int abc = 0;                         // the dot shown next

  void start() override;
  void dots();
};

}  // namespace sniper
