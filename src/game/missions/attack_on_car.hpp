// The ambush on the escorted car. One of three attackers, drawn when the level starts, waits beside the road with
// its line of sight across it; when the car's engine (the object named "Eng") is the first thing on that line, the
// player is switched off and the rocket on "Rocket" is fired at the car. The attacker can be shot first: a dead or
// removed attacker tests no more lines, and its kill does not score (the level is won on the man the briefing
// names). The scene's own events may also have an attacker open fire on the car (`enem`, `enem2`, `enem3`).
#pragma once

#include <optional>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

class UserInterface;

class AttackOnCar : public Component {
 public:
  Ref<UserInterface> ui;
  Ref<GameObject> enemy1, enemy2, enemy3;                 // the three possible attackers
  Ref<GameObject> enem2GO, enem3GO;                       // where the lines of attackers 2 and 3 start
  Ref<GameObject> enemy1point, enemy2point, enemy3point;  // the far end of each line, across the road
  bool hitbool = false;                                   // the ambush has gone off
  Ref<GameObject> sparkeffect;                            // the explosion on the car
  int intelligence = 1;                                   // the attacker drawn: 1, 2 or 3
  std::optional<RaycastHit> hit;                          // the last line test
  ClipRef explosion;
  Ref<AudioSource> audiosource;  // the source of "User Interface"

  void start() override;
  void update() override;
  void checkSetup(SetupReport& report) const override;

  // The attacker opens fire on the car: its rifle's "ShotRifle1", the follow camera "extra" turned on it, and the
  // failure request 2 s later.
  void enem();
  void enem2();
  void enem3();
  // The rocket reached the engine.
  void sparkFunction();
  void fail();

  void Greet();
  void exp();
  void exp2();
  void exp3();

  // The attacker that is still waiting: drawn, in the scene, active and alive; null once it is gone.
  GameObject* waitingAttacker() const;

 private:
  void openFire(const char* rifle, const char* lookAt);
  void fireRocket();
};

}  // namespace sniper
