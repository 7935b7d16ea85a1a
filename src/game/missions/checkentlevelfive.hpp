// A boss end marker that explodes: the living boss's first touch sets off the marker's sound and the explosion, and
// the level fails at once 3 s later.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class checkentlevelfive : public Component {
 public:
  Ref<AudioSource> audiosource;  // its own source; the scene sets it to play when enabled
  Ref<GameObject> ExplosionEffects;

  static bool touchbody;  // the boss has touched a marker of this class in this level

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

  void levelfailcall();

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
