// The ambush's rocket on "Rocket", disabled until the ambush fires it. Once on, its own camera takes the view; a
// second later it turns to the car ("hummerchild") and is launched; on reaching the engine (a collider tagged "Eng")
// it explodes there, and the level is asked to fail 2 s later.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

class AttackOnCar;
class Camera;

class RocketLauncher : public Component {
 public:
  Ref<Camera> cam;  // the first camera among the rocket's children
  Ref<AttackOnCar> at;
  Ref<GameObject> vam;           // "vam", left where it is at the explosion
  Ref<AudioSource> audiosource;  // the flight sound

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void checkSetup(SetupReport& report) const override;

  void attack();
  void sparkAoC();
  void failll();

 private:
  bool exploded_ = false;
};

}  // namespace sniper
