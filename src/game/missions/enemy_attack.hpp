// A gunman firing at a policeman. Some frames after he starts he takes aim and fires a round on about every frame
// (his delays are factors of the last frame's length, not seconds) until the level is decided, a decisive shot is
// on its way, he is shot dead, or the policeman the level's script watches over is down: then he holds his fire.
// The policemen's fate is the level script's (Level9Manager); the rounds are for the eye.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class Hit_Body;

class EnemyAttack : public Component {
 public:
  Ref<GameObject> Bullets;       // the round copied at each shot
  Ref<GameObject> fireposition;  // muzzle point; copies take its position and rotation
  Ref<GameObject> police;        // the policeman he faces
  Ref<Animator> anim;            // his own, looked up at start
  int timeAttack = 0;            // frames (of the last frame's length) before the first cycle
  ClipRef SoundGunFire;
  Ref<AudioSource> audiosource;  // his own, looked up at start
  float fireRate = 0.5f;         // from taking aim to the shot, in last-frame lengths
  float MuzzleOffRate = 0.2f;    // from the shot to hiding the flash
  float FireFunRate = 0.4f;      // between cycles
  Ref<GameObject> MFlash;        // the muzzle flash, shown for each shot
  Ref<Hit_Body> hitBod;          // his own hit receiver, looked up at start

  void start() override;
  void checkSetup(SetupReport& report) const override;

  void fire();
  void FireFun();
  void bulletInstantiate();
  void off();
  // Hooks for scene events; they do nothing.
  void lookhere() {}
  void idleAnim() {}

 private:
  bool stopped() const;
  float frames(float factor) const;
  void facePolice();
};

}  // namespace sniper
