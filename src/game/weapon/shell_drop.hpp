// An ejected cartridge case: it clinks on whatever it lands on (pitched down in slow motion, never below half) and
// can leave a small impact puff.
#pragma once

#include <vector>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class ShellDrop : public Component {
 public:
  AudioSource* audiosource = nullptr;
  Ref<GameObject> ParticleHit;
  std::vector<ClipRef> Sounds;

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace sniper
