// A drone's gun: from timeAttack seconds after start it fires a drone bullet every 0.35 s, for as long as it lives,
// while the player rig is on (switching the player off silences every drone). On desktop the key A fires a test shot.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class DroneAttack : public Component {
 public:
  Ref<GameObject> Bullets;       // the drone bullet template (it carries dronebulletmanage)
  Ref<GameObject> fireposition;  // muzzle point
  int timeAttack = 0;            // seconds before the first shot
  ClipRef SoundGunFire;
  Ref<AudioSource> audiosource;  // its own source, looked up at start

  void start() override;
  void update() override;
  // Its bullet and muzzle, and what its bullets look up by name: the two fire positions, "Player" and
  // "User Interface".
  void checkSetup(SetupReport& report) const override;

  void fire();
  void FireFun();
};

}  // namespace sniper
