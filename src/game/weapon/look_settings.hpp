// The player's look settings, kept in the saved-settings store: a speed for each of the scope's two states, the
// vertical invert, and extra speeds for the captured mouse and the gamepad's stick. Every aim input (touch pad,
// mouse drag, captured mouse, stick) passes through apply(), so each setting holds on every path.
//
// Speeds are multipliers of the tuned defaults. An absent key reads as 1; a value that is not a number or lies
// outside [kMinSpeed, kMaxSpeed] (a damaged or hand-edited store) is brought back into that range, with 1 for
// anything that is not a positive number.
#pragma once

#include "platform/core/math.hpp"

namespace sniper {

class KeyValueStore;

struct LookSettings {
  static constexpr float kMinSpeed = 0.1f;
  static constexpr float kMaxSpeed = 5.0f;

  float look = 1;
  float lookScoped = 1;
  bool invert = false;
  float mouseLook = 1;
  float gamepad = 1;

  static LookSettings read(const KeyValueStore& prefs);
  // Writes every look setting back to its default.
  static void reset(KeyValueStore& prefs);
  static float sanitizedSpeed(float stored);

  // Look input as the player set it up: scaled by the speed of the scope's state, its y flipped when inverted.
  Vec2 apply(Vec2 lookInput, bool scoped) const;
};

}  // namespace sniper
