#include "game/ballistics/as_sound_on_hit.hpp"

#include <algorithm>

namespace sniper {

void AS_SoundOnHit::start() {
  auto* source = getComponent<AudioSource>();
  if (!source || Sounds.empty()) return;
  audiosource_ = source;
  source->pitch = std::max(world().time().timeScale, 0.5f);
  const ClipRef& clip = Sounds[static_cast<size_t>(world().random().range(0, static_cast<int>(Sounds.size())))];
  if (clip) source->PlayOneShot(clip, 1);
  startFrame_ = world().time().frameCount;
}

void AS_SoundOnHit::update() {
  AudioSource* source = audiosource_.get();
  // The frame it starts in keeps the start pitch; the time scale takes over from the next one.
  if (!source || world().time().frameCount == startFrame_) return;
  source->pitch = world().time().timeScale;
}

SNIPER_BIND(AS_SoundOnHit) { bind<AS_SoundOnHit>("AS_SoundOnHit").field("Sounds", &AS_SoundOnHit::Sounds); }

}  // namespace sniper
