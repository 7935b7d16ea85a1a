// The script of the scene "Level11".
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class LEVEL11SCRIPT : public Component {
 public:
  static Ref<LEVEL11SCRIPT> instance;  // the script of the loaded scene "Level11"
};

}  // namespace sniper
