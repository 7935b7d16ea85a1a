// On impact-effect templates: plays one random impact sound when the effect appears, with its pitch following the
// time scale from then on, so impacts slow down with bullet time. The first pitch is held at 0.5 or above so the
// sound is still recognisable when it starts in deep slow motion.
#pragma once

#include <vector>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class AS_SoundOnHit : public Component {
 public:
  std::vector<ClipRef> Sounds;

  void start() override;
  void update() override;

 private:
  Ref<AudioSource> audiosource_;
  long startFrame_ = -1;
};

}  // namespace sniper
