/*
 * Reads the saved volume once, at start, so a later change of the setting is not picked up here;
 * without an audio source nothing is set.
 */
#include "game/ambient/helisound.hpp"

#include "game/state/saved_keys.hpp"
#include "platform/audio/audio_components.hpp"

namespace sniper {

void helisound::start() {
  audiosource = getComponent<AudioSource>();
  if (AudioSource* source = audiosource.get()) source->volume = saved::soundVolume(world().prefs());
}

SNIPER_BIND(helisound) { bind<helisound>("helisound").field("audiosource", &helisound::audiosource); }

}  // namespace sniper
