// A boss end marker: the first time the boss touches it (any marker of this class, once per level) the level is
// asked to fail.
#pragma once

#include "game/missions/end_marker.hpp"

namespace sniper {

class Chk_Villianend : public EndMarker {
 public:
  static bool touchbody;  // the boss has touched a marker of this class in this level

  Chk_Villianend();

 protected:
  bool& touchGate() override { return touchbody; }
};

}  // namespace sniper
