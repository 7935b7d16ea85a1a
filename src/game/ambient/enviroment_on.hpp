// Switches a prop on when the scene starts: activates `Environemt` (an object kept inactive in the scene file, such
// as a level's surroundings).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class EnviromentOn : public Component {
 public:
  Ref<GameObject> Environemt;

  void start() override;
};

}  // namespace sniper
