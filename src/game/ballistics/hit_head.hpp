// The hit receiver of a head collider.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Hit_Head : public Component {
 public:
  static bool civiliankillsound;  // a civilian was killed by a head shot
};

}  // namespace sniper
