// The boss and his hostage: timeAttack + 1 s after start the boss shoots the hostage, unless the boss is already
// dead (the hostage then runs free) or the hostage is. The execution raises the alarm 0.6 s later, and in the scenes
// whose rule says so it also fails the level.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class Hit_Body;

class AttackOnCivilian : public Component {
 public:
  Ref<Animator> bossAnimGO;      // names the boss; replaced at start by the animator on the boss's object
  Ref<Animator> civilianAnimGO;  // the same for the hostage
  Ref<Hit_Body> hitScript;       // the boss's, looked up at start
  Ref<Hit_Body> hitScript2;      // the hostage's, looked up at start
  Ref<GameObject> muzzleFlash;
  Ref<GameObject> blood;  // shown at the execution, left where it is when the hostage moves
  Ref<AudioSource> audioSourceGo;
  ClipRef fire;  // the execution shot
  bool deadbool = false;
  int timeAttack = 20;  // seconds until the execution is scheduled; it follows 1 s later

  static Ref<AttackOnCivilian> instance;  // the latest started

  void start() override;

  void attackFun();
  void attackfunction();
  void flashFalse();
  void cautionCall();
};

}  // namespace sniper
