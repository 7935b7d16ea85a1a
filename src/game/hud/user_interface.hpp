// The level controller: briefing state, score, alarm, completion, failure, pause and the result buttons.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class UserInterface : public Component {
 public:
  static Ref<UserInterface> instance;  // the controller of the loaded level
  static int score;  // +1000 per scored kill; 0 at level start
  static int healthOfPlayer;  // the player's health; drone bullets take from it
  static bool pauseBool;  // the level is paused
  static bool levelFailBool;  // the level has failed
  static bool levelCompBool;  // the level has completed
  static bool CautionBool;  // the alarm is up: civilians and the target run
  static bool check;  // the result panel's next button asks the menu to open the level select
  static bool level1complete;  // scoring table flag for level 1
  static bool level2complete;  // scoring table flag for level 2
  static bool level3complete;  // scoring table flag for level 3
  static bool level4complete;  // scoring table flag for level 4
  static bool level5complete;  // scoring table flag for level 5
  static bool level6complete;  // scoring table flag for level 6
  static bool level7complete;  // scoring table flag for level 7
  static bool level8complete;  // scoring table flag for level 8
  static bool level9complete;  // scoring table flag for level 9
  static bool level10complete;  // scoring table flag for level 10
};

}  // namespace sniper
