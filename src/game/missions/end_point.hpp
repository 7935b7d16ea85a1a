// An escape point: a target that reaches it fails the level.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class EndPoint : public Component {
 public:
  static bool enemyescape;  // a target reached its escape point
};

}  // namespace sniper
