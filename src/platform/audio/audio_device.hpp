// The engine's sound output over OpenAL Soft: a fixed pool of voices that play shared clips, one listener, and
// four kinds of device.
//   Output    a real sound card (openDefault). Voices advance in real time.
//   Loopback  mixes into memory through ALC_SOFT_loopback (openLoopback), for tests that listen to the mix. Nothing
//             advances until render() or advance() is called.
//   Silent    what headless runs use (openSilent): nothing hears them, so nothing is mixed, but every voice keeps
//             its place exactly as the loopback mixer would move it (the same fixed-point steps), so voices start,
//             pause and finish on the same frames. advance() moves the voices on; render() gives nothing. The
//             headless frame loop calls advance(frameTime) once a frame on either, so voices finish on game time.
//   Null      no OpenAL at all (openNull). Every call is safe and cheap: play() logs the request and returns an
//             invalid VoiceId, queries report "not playing".
// A machine without any sound device is normal: openDefault() then returns nullptr after one AUDIO line, and
// openForRun() falls back to the null device, so callers always get something to call.
//
// Coordinates are the engine's (left-handed, +X right, +Y up, +Z forward, metres); the conversion to OpenAL's
// right-handed frame (Z negated) happens inside. Distances fade with OpenAL's inverse-distance-clamped model.
// Not thread-safe: call from the game thread. Several devices may coexist; each makes its own context current.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace sniper {

// Names one playing of a clip. Ids of finished, stopped or stolen voices go stale: every call on them is a no-op
// and every query answers "not playing".
struct VoiceId {
  std::uint32_t value = 0;
  bool valid() const { return value != 0; }
  explicit operator bool() const { return valid(); }
  friend bool operator==(VoiceId, VoiceId) = default;
};

struct VoiceParams {
  float gain = 1.0f;           // linear volume, clamped to 0..1
  float pitch = 1.0f;          // playback rate (1 normal, 0.5 half speed and an octave down), clamped to 0.01..4
  bool loop = false;           // looping voices are never stolen and never finish by themselves
  bool spatial = false;        // false: heard at the listener, no panning and no distance fade
  glm::vec3 position{0.0f};    // metres, world coordinates; used when spatial
  float minDistance = 1.0f;    // metres: full volume up to here
  float maxDistance = 500.0f;  // metres: the fade stops here
  float rolloff = 1.0f;        // inverse-distance rolloff factor (0: no fade)
};

// One accepted play() request, for headless checks of what the game played.
struct PlayRecord {
  std::string clip;  // AudioClip::name()
  float gain;        // after clamping
  float pitch;       // after clamping
  bool loop;
  bool spatial = false;
  glm::vec3 position{0.0f};  // world coordinates, as passed in
};

class AudioDevice {
 public:
  enum class Kind { Output, Loopback, Silent, Null };

  static constexpr int kMaxVoices = 48;               // OpenAL sources in the pool
  static constexpr std::size_t kPlayLogLimit = 1024;  // past this the older half of the log is dropped

  // A real output device, or nullptr (one AUDIO line) when there is none.
  static std::unique_ptr<AudioDevice> openDefault();
  // A loopback device mixing interleaved stereo at `sampleRate` Hz (float, or int16 where float is not offered), or
  // nullptr (one AUDIO line) when OpenAL lacks ALC_SOFT_loopback. A non-positive rate logs and uses 44100.
  static std::unique_ptr<AudioDevice> openLoopback(int sampleRate = AudioClip::kDefaultSampleRate);
  // Voices that keep time without OpenAL at all. A non-positive rate logs and uses 44100.
  static std::unique_ptr<AudioDevice> openSilent(int sampleRate = AudioClip::kDefaultSampleRate);
  static std::unique_ptr<AudioDevice> openNull();
  // Never nullptr. Headless: silent, or with `mix` (a test that listens to the run) the loopback device, else
  // silent. Windowed: the default device, else null (a loopback device would never be drained in a windowed run, so
  // its voices would never end).
  static std::unique_ptr<AudioDevice> openForRun(bool headless, bool mix = false);

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  Kind kind() const;
  int sampleRate() const;  // Hz of the mix (0 for the null device)

  // Loopback only: mixes the next `frames` frames and returns them interleaved (left, right, ...), 2 * frames
  // floats in about -1..1. Empty on the other kinds or for frames <= 0.
  std::vector<float> render(int frames);
  // Loopback: mixes and discards `seconds` of sound; silent: moves the voices on as that mix would. Both carry
  // fractions of a frame over to the next call.
  void advance(double seconds);

  // Starts `clip` on a free voice. Finished one-shots are reclaimed first; when all voices are busy the quietest
  // one-shot (gain times distance fade; the oldest among equals) is stolen. Returns an invalid id for a null clip
  // (skipped silently, like any missing optional sound, and not logged), for an empty clip, on the null device, or
  // when every voice holds a loop.
  VoiceId play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params = {});

  void setGain(VoiceId voice, float gain);
  void setPitch(VoiceId voice, float pitch);
  void setLoop(VoiceId voice, bool loop);
  void setSpatial(VoiceId voice, bool spatial);
  void setPosition(VoiceId voice, glm::vec3 position);  // metres, world
  void pause(VoiceId voice);   // keeps the voice and its place; a paused voice is never reclaimed as finished
  void resume(VoiceId voice);  // continues a paused voice
  void stop(VoiceId voice);    // ends the voice at once; the id goes stale
  void stopAll();

  bool isPlaying(VoiceId voice) const;  // sounding now (not paused, not finished)
  bool isPaused(VoiceId voice) const;
  float playbackSeconds(VoiceId voice) const;  // position in the clip, seconds of clip time; 0 when not alive
  VoiceParams params(VoiceId voice) const;     // current settings after clamping; defaults when not alive
  int activeVoices() const;                    // voices playing or paused

  // The listener: position in metres, forward and up as directions (need not be unit length; a degenerate pair logs
  // and keeps the previous orientation). Defaults: origin, forward +Z, up +Y.
  void setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
  void setListenerGain(float gain);  // master volume 0..1; 0 silences everything (listener disabled)
  float listenerGain() const;

  const std::vector<PlayRecord>& playLog() const;
  void clearPlayLog();

 private:
  struct Impl;
  explicit AudioDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sniper
