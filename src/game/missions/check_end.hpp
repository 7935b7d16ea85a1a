// A civilian end marker: the first civilian that touches it (any marker of this class, once per level) asks the
// level to fail.
#pragma once

#include "game/missions/end_marker.hpp"

namespace sniper {

class CheckEnd : public EndMarker {
 public:
  static bool touchbody;  // a civilian has touched a marker of this class in this level

  CheckEnd();

 protected:
  bool& touchGate() override { return touchbody; }
};

}  // namespace sniper
