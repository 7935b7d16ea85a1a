// A drone's bullet: it hurts the player.
// For now it declares the class-wide fields that other components read and write.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class dronebulletmanage : public Component {
 public:
  static bool dronebulletkilled;  // a drone bullet emptied the player's health (never cleared)
};

}  // namespace sniper
