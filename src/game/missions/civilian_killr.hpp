// The attackers closing in on a civilian: attacker 1 walks his route until he reaches his attack point or comes
// within 5 m of the man, and from then on keeps turning to face him. The killing itself is the scene's: an event
// (the attacker's last waypoint, say) calls civiliandeath, which drops the man, silences the attackers' flames,
// switches the player off and asks the level HUD to fail the level. The attackers and the man are found by their
// names where the scene has objects of those names.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class UserInterface;

class CivilianKillr : public Component {
 public:
  Ref<GameObject> enemyTransform1;     // attacker 1; the object "enemyTransform1" where there is one
  Ref<GameObject> enemyTransform2;     // attacker 2; the object "enemyTransform2" where there is one
  Ref<GameObject> TargetMaleCivilian;  // the man they are after; the object "TargetMaleCivilian" where there is one
  bool enemyAttack1 = false;           // attacker 1 is in position and faces the man
  bool civiliandeathBool = false;      // the man's death has been dealt with
  Ref<GameObject> mFlame1;             // the attackers' muzzle flames
  Ref<GameObject> mFlame2;
  Ref<GameObject> enemyGO1;         // attacker 1's object, taken at start
  Ref<GameObject> attack1Endpoint;  // where attacker 1 starts his attack
  Ref<UserInterface> ui;            // the level HUD, taken 2 s after start
  ClipRef deathsound;               // the man's death cry
  Ref<AudioSource> sound;

  void start() override;
  void update() override;
  void lateUpdate() override;
  void checkSetup(SetupReport& report) const override;

  void useI();
  void civiliandeath();
  // Hooks for scene events; they do nothing.
  void AttackOnTarget() {}
  void AttackOnTargettwo() {}
};

}  // namespace sniper
