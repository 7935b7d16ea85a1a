// The script of the scene "Level9".
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Level9Manager : public Component {
 public:
  static bool policeDeath;  // the police officer of level 9 died
};

}  // namespace sniper
