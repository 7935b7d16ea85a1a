// The countdown of a timed level: a "  MM:SS" label and a circle that drains in steps. The display appears 5 s into
// the level and goes 22 s in; the circle loses 0.06 every 0.95 s from 5 s on. The count itself runs in the GUI
// passes, half the frame's game time in each: with the engine's two passes a frame it keeps game time, so it
// stretches in the briefing and stands still while paused. When it runs out (1 s or less left, shown as 00:00) it
// asks the level controller once for a failure, unless failAtZero is off.
//
// Content:
//   {"type": "TimerScript", "rem_time": 20, "remtime": {"ref": "..."}, "timecicrleimage": {"ref": "..."},
//    "ParentGO": {"ref": "..."}, "failAtZero": true}
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class Text;
class Image;

class TimerScript : public Component {
 public:
  float rem_time = 0;               // seconds left
  Ref<Text> remtime;                // the "  MM:SS" label
  Ref<GameObject> timecicrleimage;  // carries the draining circle's filled image
  Ref<GameObject> ParentGO;         // the whole timer display
  float temp = 0;                   // drain per step (0.06 once started)
  bool failAtZero = true;           // running out fails the level

  void start() override;
  void onGUI() override;

  void qwe();  // shows the display
  void abc();  // one drain step of the circle
  void mnv();  // hides the display

  // The label for a number of seconds left.
  static std::string clockText(float seconds);

 private:
  Ref<Image> circle_;
  bool ranOut_ = false;
};

}  // namespace sniper
