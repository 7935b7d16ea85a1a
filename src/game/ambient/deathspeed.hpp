// Plays a character's death clip once at half speed when it starts: `death` names a clip of the Animation component
// on the same object. Without that component or clip nothing happens.
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class deathspeed : public Component {
 public:
  std::string death;  // the clip's name

  void start() override;
};

}  // namespace sniper
