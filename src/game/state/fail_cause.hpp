// Why a level was lost. Whatever fails a level hands its cause to the level controller with the failure request,
// and the failed panel tells the player the first cause handed in. A request that names none (a scene's button, a
// script calling the operation by name) is Unknown, and the panel then says only that the mission failed.
#pragma once

namespace sniper {

// By number as a script or a button's argument hands it in by name.
enum class FailCause : int {
  Unknown = 0,
  CivilianKilled = 1,  // the player shot a civilian, or a civilian was killed
  TargetEscaped = 2,   // the target reached safety
  HostageKilled = 3,   // the target shot his hostage
  PlayerKilled = 4,    // hostile fire took all of the player's health
  CarAttacked = 5,     // the player hit the car he had to protect
  OutOfTime = 6,       // the level's time ran out
  BombWentOff = 7,     // the target reached his mark and set off his bomb
  CarDestroyed = 8,    // the car the player had to protect was ambushed and destroyed
  PoliceKilled = 9,    // the gunmen shot the policemen the player had to cover
  VictimKilled = 10,   // the killers reached the man they were after
};

}  // namespace sniper
