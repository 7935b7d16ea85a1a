// A collision trigger that ends a level.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class CheckEnd : public Component {
 public:
  static bool touchbody;  // a collision rule of the level fired
};

}  // namespace sniper
