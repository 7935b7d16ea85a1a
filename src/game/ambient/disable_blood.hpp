// The blood overlay on the HUD: a hit asks for it (DisableBlood::blood); half a second later it shows for half a
// second. Hits that arrive while a flash is pending or showing are absorbed.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class DisableBlood : public Component {
 public:
  static bool blood;   // a drone bullet asks for the blood overlay
  static bool blood2;  // the overlay may flash again (true at program start, unlike every other flag)

  void update() override;
  void DisableMe();
  void diaable();
};

}  // namespace sniper
