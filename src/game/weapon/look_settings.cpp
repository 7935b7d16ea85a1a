/*
 * Loads, resets and applies the look settings. Speeds read from the store pass through
 * sanitizedSpeed, so a damaged value cannot freeze or reverse the aim. The mouse and gamepad
 * speeds are only loaded here; apply() does not use them.
 */
#include "game/weapon/look_settings.hpp"

#include <algorithm>
#include <cmath>

#include "game/state/saved_keys.hpp"
#include "platform/core/key_value_store.hpp"

namespace sniper {

namespace {

float speed(const KeyValueStore& prefs, std::string_view key) {
  return prefs.hasKey(key) ? LookSettings::sanitizedSpeed(prefs.getFloat(key)) : 1.0f;
}

}  // namespace

float LookSettings::sanitizedSpeed(float stored) {
  // Tested before the clamp, which would let NaN through: 0, -2 and infinity give 1, while 0.01
  // gives 0.1 and 9 gives 5.
  if (!std::isfinite(stored) || stored <= 0) return 1;
  return std::clamp(stored, kMinSpeed, kMaxSpeed);
}

LookSettings LookSettings::read(const KeyValueStore& prefs) {
  LookSettings s;
  s.look = speed(prefs, saved::kLookSensitivity);
  s.lookScoped = speed(prefs, saved::kLookSensitivityScoped);
  // Only a stored 1 inverts.
  s.invert = prefs.getInt(saved::kInvertLook) == 1;
  s.mouseLook = speed(prefs, saved::kMouseLookSensitivity);
  s.gamepad = speed(prefs, saved::kGamepadSensitivity);
  return s;
}

void LookSettings::reset(KeyValueStore& prefs) {
  for (std::string_view key : {saved::kLookSensitivity, saved::kLookSensitivityScoped, saved::kMouseLookSensitivity,
                               saved::kGamepadSensitivity}) {
    prefs.setFloat(key, 1);
  }
  prefs.setInt(saved::kInvertLook, 0);
}

Vec2 LookSettings::apply(Vec2 lookInput, bool scoped) const {
  Vec2 v = lookInput * (scoped ? lookScoped : look);
  if (invert) v.y = -v.y;
  return v;
}

}  // namespace sniper
