// The player's bullet-camera setting, kept in the saved integer "BulletCamera": the full bullet time (the default,
// and what an absent or unknown value reads as), a short one with the same camera work over in about a third of the
// real time, or none at all (no takeover, time stays at normal speed). Both bullet cameras read it when they act,
// so a change from the pause panel holds from the next shot on.
#pragma once

#include <string>

#include "game/state/saved_keys.hpp"

namespace sniper {

class World;

enum class BulletCamMode {
  Full = saved::kBulletCameraFull,
  Short = saved::kBulletCameraShort,
  Off = saved::kBulletCameraOff
};

BulletCamMode bulletCamMode(World& world);
void setBulletCamMode(World& world, BulletCamMode mode);
// Full -> Short -> Off -> Full.
BulletCamMode nextBulletCamMode(BulletCamMode mode);
// "FULL", "SHORT", "OFF".
std::string bulletCamModeName(BulletCamMode mode);

// How a short bullet time compresses the real time: every slowed time scale runs this many times faster (never past
// normal speed), and every real-time duration takes this fraction.
inline constexpr float kShortBulletTimePace = 3;

// The time scale a bullet camera sets for a wanted `scale` under `mode`.
float bulletTimeScale(BulletCamMode mode, float scale);
// The real-time duration for a wanted `seconds` under `mode`.
float bulletRealSeconds(BulletCamMode mode, float seconds);
// The game-time wait for a wanted `seconds` of game time that is meant to pass at time scale `scale`: in a short
// bullet time a scale that could not be raised all the way (it reached normal speed) shortens the wait instead.
float bulletGameSeconds(BulletCamMode mode, float seconds, float scale);

}  // namespace sniper
