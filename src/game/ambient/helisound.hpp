// The helicopter's rotor loop: when it starts, its own audio source takes the effects volume saved as "sound"
// (which reads 0 until the player sets it, so a fresh install hears no helicopter).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class AudioSource;

class helisound : public Component {
 public:
  Ref<AudioSource> audiosource;  // found at start

  void start() override;
};

}  // namespace sniper
