// The player rig's rifle holder: which rifle is live, and the requests it forwards to it.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class GunHanddle : public Component {
 public:
  static int gunnumber;  // the rifle number a rig switches to when it starts (0..5, set by the rifle shop)
  static Ref<GunHanddle> Insatnce;  // the rifle holder that started last
};

}  // namespace sniper
