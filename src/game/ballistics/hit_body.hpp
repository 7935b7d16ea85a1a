// The hit receiver on the root of a character: head and body shots, deaths.
// For now it declares its hit counter and the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Hit_Body : public Component {
 public:
  int totalHit = 0;  // body hits taken
  static bool civiliankillsound;  // a civilian was killed
};

}  // namespace sniper
