// The blood overlay on the HUD.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class DisableBlood : public Component {
 public:
  static bool blood;  // a drone bullet asks for the blood overlay
  static bool blood2;  // the overlay may be shown again (true at program start, unlike every other flag)
};

}  // namespace sniper
