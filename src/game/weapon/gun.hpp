// A rifle: its state machine, shot analysis, bullet spawning, zoom and overlays.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Gun : public Component {
 public:
  static bool Zooming;  // the scope is up
  static bool enemyDeathConform;  // the decisive shot of this level has been fired
  static bool isBullet1;  // read by the scripted bullet camera
};

}  // namespace sniper
