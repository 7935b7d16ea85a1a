// Sound in the scene: AudioSource (a clip played from an object), AudioListener (the ears, usually on the
// camera), and AudioSystem, the engine service that keeps the device's voices in step with them every frame.
//
// Content names clips by their catalogue name ("shot_rifle3", "music_level", ...; see synth.hpp); an unknown
// name is a load error. Volumes are 0..1, pitch is a playback-rate factor (the game sets it to the time scale).
// Sources follow the engine's rules: playOnAwake plays when the source is enabled, disabling a source stops it,
// and nothing is heard unless an enabled AudioListener is active in the scene.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_traits.hpp"
#include "platform/core/math.hpp"
#include "platform/core/world.hpp"

namespace sniper {

using ClipRef = std::shared_ptr<const AudioClip>;

template <>
struct FieldTraits<ClipRef> {
  static void load(ClipRef& clip, const Json& j, LoadContext&);
  static Json save(const ClipRef& clip);
  static void copy(ClipRef& dst, const ClipRef& src, const CloneMap&) { dst = src; }
};

class AudioSource final : public Component {
 public:
  ClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0;  // 0: heard flat at the listener, 1: placed in the world (anything above 0.5 counts as 1)
  float minDistance = 1;
  float maxDistance = 500;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  // Plays `clip` once over whatever is playing, at volume × `volumeScale`; it follows later pitch changes.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1);
  // Seconds into the current clip.
  float time() const;

  // Plays a clip once at a point in the world, from a temporary voice.
  static void PlayClipAtPoint(World& world, const ClipRef& clip, Vec3 position, float volume = 1);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  VoiceParams params(float volumeScale) const;
  VoiceId voice_;
  struct OneShot {
    VoiceId id;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

class AudioListener final : public Component {};

class AudioSystem final : public System {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

  AudioDevice& device() { return *device_; }

  // Listener pose and enable state, source positions, volumes and pitches; finished voices are let go.
  void afterLateUpdate(World& world) override;
  // A loopback device mixes the frame's real time here, so headless runs hear (and finish) sounds like a window.
  void endFrame(World& world) override;

  static AudioSystem* of(World& world) { return world.system<AudioSystem>(); }

 private:
  friend class AudioSource;
  void addSource(AudioSource& s);
  void removeSource(AudioSource& s);
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;  // kept from frame to frame for its memory
};

}  // namespace sniper
