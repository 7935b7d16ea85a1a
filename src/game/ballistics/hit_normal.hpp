// The hit receiver of props and vehicles.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Hit_Normal : public Component {
 public:
  static bool attackoncar;  // the protected car was hit
};

}  // namespace sniper
