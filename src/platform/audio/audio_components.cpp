/*
 * Turns the fields of scene components into voices on the audio device. A source keeps voice ids,
 * not sound state: params() takes a snapshot of its fields when a voice starts, and
 * afterLateUpdate sends a fresh one each frame to the voices it still holds. Sources join the
 * system's list in onEnable and leave it in onDisable, so a disabled source is no longer visited.
 * In a world without an AudioSystem the playback calls do nothing and the queries answer false or
 * 0.
 */
#include "platform/audio/audio_components.hpp"

#include <algorithm>

#include "platform/audio/synth.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

// Clips in content ----------------------------------------------------------------------------------------------

void FieldTraits<ClipRef>::load(ClipRef& clip, const Json& j, LoadContext&) {
  if (j.is_null()) {
    clip = nullptr;
    return;
  }
  if (!j.is_string()) throw ContentError("expected a sound name, got " + describeJson(j));
  clip = synthClip(j.get<std::string>());
  if (!clip) throw ContentError("unknown sound '" + j.get<std::string>() + "'");
}

// Writes the catalogue name, or null for no clip; load() accepts both forms.
Json FieldTraits<ClipRef>::save(const ClipRef& clip) { return clip ? Json(clip->name()) : Json(nullptr); }

// AudioSource ---------------------------------------------------------------------------------------------------

namespace {
// Null when the world has no AudioSystem, so callers test the result before using it.
AudioDevice* deviceOf(const Component& c) {
  auto* s = AudioSystem::of(c.world());
  return s ? &s->device() : nullptr;
}
}  // namespace

// The clamp comes after the scaling: volume 0.8 at scale 1.5 gives 1.2 and plays at 1. Muting
// sends gain 0 and leaves the voice running, so unmuting picks it up further on. Pitch and
// distances pass unchecked; the device repairs bad ones.
VoiceParams AudioSource::params(float volumeScale) const {
  VoiceParams p;
  p.gain = mute ? 0.0f : std::clamp(volume * volumeScale, 0.0f, 1.0f);
  p.pitch = pitch;
  p.loop = loop;
  p.spatial = spatialBlend > 0.5f;
  p.position = transform().position();
  p.minDistance = minDistance;
  p.maxDistance = maxDistance;
  return p;
}

// Restarts the clip from its beginning. The old voice must be stopped before voice_ is
// overwritten, or it would play on with nothing left to control it. One-shots are left alone.
void AudioSource::Play() {
  AudioDevice* d = deviceOf(*this);
  if (!d || !clip || !isActiveAndEnabled()) return;
  d->stop(voice_);
  voice_ = d->play(clip, params(1));
}

// Holds the main voice; one-shots already started play on.
void AudioSource::Pause() {
  if (AudioDevice* d = deviceOf(*this)) d->pause(voice_);
}

void AudioSource::UnPause() {
  if (AudioDevice* d = deviceOf(*this)) d->resume(voice_);
}

void AudioSource::Stop() {
  if (AudioDevice* d = deviceOf(*this)) {
    d->stop(voice_);
    for (const auto& o : oneShots_) d->stop(o.id);
  }
  voice_ = {};
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioDevice* d = deviceOf(*this);
  return d && d->isPlaying(voice_);
}

float AudioSource::time() const {
  AudioDevice* d = deviceOf(*this);
  return d ? d->playbackSeconds(voice_) : 0.0f;
}

// A one-shot ignores the source's loop flag. Its scale is stored beside the id because
// afterLateUpdate works the gain out again from the current volume.
void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
  AudioDevice* d = deviceOf(*this);
  if (!d || !c || !isActiveAndEnabled()) return;
  VoiceParams p = params(volumeScale);
  p.loop = false;
  oneShots_.push_back({d->play(c, p), volumeScale});
}

// The voice id is dropped, so this sound can't be moved, re-pitched or stopped through a source
// afterwards.
void AudioSource::PlayClipAtPoint(World& world, const ClipRef& c, Vec3 position, float volume) {
  auto* s = AudioSystem::of(world);
  if (!s || !c) return;
  VoiceParams p;
  p.gain = std::clamp(volume, 0.0f, 1.0f);
  p.spatial = true;
  p.position = position;
  s->device().play(c, p);
}

void AudioSource::onEnable() {
  if (auto* s = AudioSystem::of(world())) s->addSource(*this);
  if (playOnAwake) Play();
}

// The system's list holds raw pointers, so a source has to leave it here.
void AudioSource::onDisable() {
  Stop();
  if (auto* s = AudioSystem::of(world())) s->removeSource(*this);
}

void AudioSource::onDestroy() { Stop(); }

// AudioSystem ---------------------------------------------------------------------------------------------------

void AudioSystem::addSource(AudioSource& s) {
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioSystem::removeSource(AudioSource& s) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &s), sources_.end());
}

// The first enabled listener found is used and the rest are ignored. Without one the listener gain
// goes to 0, which silences the mix while the voices keep advancing.
void AudioSystem::afterLateUpdate(World& world) {
  AudioListener* ears = nullptr;
  world.findObjectsOfType(listeners_);
  for (AudioListener* l : listeners_) {
    if (l->isActiveAndEnabled()) {
      ears = l;
      break;
    }
  }
  if (ears) {
    const Transform& t = ears->transform();
    device_->setListener(t.position(), t.forward(), t.up());
    device_->setListenerGain(1);
  } else {
    device_->setListenerGain(0);
  }
  for (AudioSource* s : sources_) {
    const VoiceParams p = s->params(1);
    // Paused voices are updated too, so that they resume with the current settings.
    if (device_->isPlaying(s->voice_) || device_->isPaused(s->voice_)) {
      device_->setGain(s->voice_, p.gain);
      device_->setPitch(s->voice_, p.pitch);
      device_->setLoop(s->voice_, p.loop);
      device_->setSpatial(s->voice_, p.spatial);
      device_->setPosition(s->voice_, p.position);
    }
    auto& shots = s->oneShots_;
    shots.erase(std::remove_if(shots.begin(), shots.end(),
                               [&](const AudioSource::OneShot& o) {
                                 return !device_->isPlaying(o.id) && !device_->isPaused(o.id);
                               }),
                shots.end());
    for (const auto& o : shots) {
      // Each one-shot gets its own scaled gain and shares the source's pitch and position; a later
      // change of spatialBlend does not reach it.
      device_->setGain(o.id, s->params(o.scale).gain);
      device_->setPitch(o.id, p.pitch);
      device_->setPosition(o.id, p.position);
    }
  }
}

// These two kinds have no output that drives them, so their clock is moved on here. It uses
// unscaled time, so slow motion does not shorten the stretch that is mixed.
void AudioSystem::endFrame(World& world) {
  const AudioDevice::Kind kind = device_->kind();
  if (kind == AudioDevice::Kind::Loopback || kind == AudioDevice::Kind::Silent) {
    device_->advance(world.time().unscaledDeltaTime);
  }
}

// Binding -------------------------------------------------------------------------------------------------------

SNIPER_BIND(AudioComponents) {
  bind<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("mute", &AudioSource::mute)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .op("Play", &AudioSource::Play)
      .op("Pause", &AudioSource::Pause)
      .op("UnPause", &AudioSource::UnPause)
      .op("Stop", &AudioSource::Stop);
  bind<AudioListener>("AudioListener");
}

}  // namespace sniper
