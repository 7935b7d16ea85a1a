// The character controller of an enemy, the boss or a civilian, on the character's root. The receivers on its
// head and body colliders report to it: a head shot or body shot kills the character once (death pose "Speed" 3.1,
// a cry, the vibration, a score on the level HUD unless scoresKill is off); a civilian hit kills it and asks the HUD to
// fail the level. It also starts the character's walk time2On seconds after creation unless the alarm is already up.
#pragma once

#include <vector>

#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/state/fail_cause.hpp"
#include "platform/audio/audio_components.hpp"

namespace sniper {

class Animator;
class PathMover;
class UserInterface;

class Hit_Body : public AS_BulletHiter {
 public:
  Ref<UserInterface> obj1;          // the level HUD; without it the object "User Interface" is asked
  bool isEnemyDead = false;         // dead: further kill operations do nothing
  int totalHit = 0;                 // body hits taken
  Ref<Animator> EnemyAnim;          // the character's animator; its own one unless set
  Ref<PathMover> splineAnim;        // the character's path mover; its own one unless set
  Ref<AudioSource> audioSourceGo;   // the character's own audio source, if any
  std::vector<ClipRef> deathSound;  // death cries
  int time2On = 0;                  // seconds after creation at which the character starts walking
  int deathint = 0;                 // index into deathSound, drawn before the first frame: 0 or 1
  bool scoresKill = true;           // off for a gunman the player may stop but is not sent to kill: no score

  static bool civiliankillsound;  // a civilian was killed

  void awake() override;
  void start() override;

  // Starts the walk (path mover on at 2 m/s) unless the alarm is up or the character is dead.
  void EnableScript();
  // A civilian was hit: dead, the failure flag, the cry and the death pose, and a slow failure request.
  void CivilianKilled();
  // An enemy killed by a head shot.
  void HeadShotFun();
  // An enemy killed by a body shot; counts into totalHit.
  void BodyShotFun();
  // For scene content: a civilian's own object reports its death.
  void CivilianShotFun();

 private:
  void die();
  Sequence DeathSoun();
  void hud(const char* operation, FailCause cause = FailCause::Unknown);
};

}  // namespace sniper
