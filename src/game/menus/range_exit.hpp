// The way out of the firing range: its MENU button and the back key (Escape, a gamepad's B or Back) take the player
// back to the campaign menu, with time running at its normal pace again (a bullet-time shot may have slowed it).
// The campaign menu's FIRING RANGE button is the way in.
//
// Content (the range scene):
//   {"name": "Range Exit", "components": [{"type": "RangeExit"}]}
//   and a button whose onClick calls {"target": {"ref": "Range Exit"}, "component": "RangeExit", "op": "BackToMenu"}
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class RangeExit : public Component {
 public:
  void lateUpdate() override;

  void BackToMenu();

 private:
  bool leaving_ = false;
};

}  // namespace sniper
