// OpenAL Soft behind AudioDevice: the voice pool with reclaiming and stealing, the per-clip buffer cache, the
// listener, the loopback mix and the headless play log. Every entry point tolerates the null device (no context).
#include "platform/audio/audio_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL (on Web Audio) has no extension header and no loopback device. The loopback code names these
// so that it builds; at run time the extension is reported missing and no loopback device is opened.
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar*);
typedef ALCboolean (*LPALCISRENDERFORMATSUPPORTEDSOFT)(ALCdevice*, ALCsizei, ALCenum, ALCenum);
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402
#define ALC_FLOAT_SOFT 0x1406
#define ALC_HRTF_SOFT 0x1992
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
#define AL_FORMAT_MONO_FLOAT32 0x10010  // AL_EXT_float32, which the browser's OpenAL offers
#endif

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <unordered_map>

#include "platform/core/diag.hpp"

namespace sniper {
namespace {

// The lower limit stays above 0, so a pitch of 0 becomes a hundredth of normal speed and the voice
// still moves on.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 4.0f;

// OpenAL is right-handed with the listener looking down -Z; the engine is left-handed looking down +Z. Negating Z
// maps one onto the other and keeps +X on the listener's right.
glm::vec3 toAl(glm::vec3 v) { return {v.x, v.y, -v.z}; }

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// NaN and infinity are caught before the clamp, because std::clamp would hand a NaN straight back.
float cleanGain(float gain) {
  if (!std::isfinite(gain)) {
    diag("AUDIO", "non-finite voice gain, using 0");
    return 0.0f;
  }
  return std::clamp(gain, 0.0f, 1.0f);
}

float cleanPitch(float pitch) {
  if (!std::isfinite(pitch)) {
    diag("AUDIO", "non-finite voice pitch, using 1");
    return 1.0f;
  }
  return std::clamp(pitch, kMinPitch, kMaxPitch);
}

// Repairs every number a caller can get wrong, so later code can divide by the distances and
// compare gains freely. minDistance is repaired before maxDistance is held against it: min -2 and
// max 0.5 become min 1, then max 1.
VoiceParams cleanParams(VoiceParams p) {
  p.gain = cleanGain(p.gain);
  p.pitch = cleanPitch(p.pitch);
  if (!finite(p.position)) {
    diag("AUDIO", "non-finite voice position, using the origin");
    p.position = glm::vec3(0.0f);
  }
  if (!std::isfinite(p.minDistance) || p.minDistance <= 0.0f) {
    diag("AUDIO", "voice minDistance must be positive, using 1");
    p.minDistance = 1.0f;
  }
  if (!std::isfinite(p.maxDistance) || p.maxDistance < p.minDistance) {
    diag("AUDIO", "voice maxDistance below minDistance, using minDistance");
    p.maxDistance = p.minDistance;
  }
  if (!std::isfinite(p.rolloff) || p.rolloff < 0.0f) {
    diag("AUDIO", "voice rolloff must be 0 or more, using 1");
    p.rolloff = 1.0f;
  }
  return p;
}

// One slot of the pool. The slot is reused for many sounds; generation tells them apart, so an id
// from an earlier sound no longer matches. While busy, clip keeps the samples alive and marks the
// cached buffer as in use.
struct Voice {
  ALuint source = 0;
  std::uint32_t generation = 0;
  bool busy = false;
  std::uint64_t serial = 0;  // play order, to find the oldest
  VoiceParams params;
  std::shared_ptr<const AudioClip> clip;
  // The silent device's own account of the voice: where it is in the mixer's fixed point (kFractionOne steps per
  // clip frame) and whether it is sounding or held.
  std::int64_t position = 0;
  bool playing = false;
  bool paused = false;
};

// OpenAL Soft steps through a clip in fixed point with 12 fraction bits; the silent device steps the same way, so
// that its voices end on the very frame of the mix where the loopback device's would.
constexpr int kFractionBits = 12;
// 4096 steps make one clip frame, so position 10240 is frame 2.5.
constexpr std::int64_t kFractionOne = std::int64_t{1} << kFractionBits;

struct CachedBuffer {
  std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused while cached
  ALuint buffer = 0;
};

}  // namespace

// The state behind all device kinds. An OpenAL device has a context and one source per voice; the
// silent device has voices but no context; the null device has neither, so lookups find nothing
// and playing only writes the log. Methods that touch OpenAL make the context current first or
// rely on their caller having done so.
struct AudioDevice::Impl {
  Kind kind = Kind::Null;
  bool silent = false;  // Kind::Silent: voices without OpenAL sources
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  int sampleRate = 0;
  // The format of the loopback mix. It is separate from floatBuffers, which is the format clips
  // are uploaded in.
  bool floatOutput = true;
  bool floatBuffers = false;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::vector<Voice> voices;
  // Keyed by clip address, so two clips with the same name get a buffer each.
  std::unordered_map<const AudioClip*, CachedBuffer> buffers;
  glm::vec3 listenerPosition{0.0f};
  glm::vec3 listenerForward{0.0f, 0.0f, 1.0f};
  glm::vec3 listenerUp{0.0f, 1.0f, 0.0f};
  float listenerGain = 1.0f;
  std::vector<PlayRecord> log;
  std::uint64_t nextSerial = 1;
  // Time handed to advance() and not yet mixed, in output frames; the fraction is carried from
  // call to call.
  double pendingFrames = 0.0;
  // Where advance() mixes the loopback output it throws away; kept for its memory.
  std::vector<float> discardFloat;
  std::vector<ALshort> discardShort;
  bool warnedAllLooping = false;

  // Order matters: the context must be current for the AL calls, sources must let go of their
  // buffers before OpenAL will delete those, and the context goes before its device. Silent and
  // null devices have nothing to free here.
  ~Impl() {
    if (!context) {
      if (device) alcCloseDevice(device);
      return;
    }
    makeCurrent();
    for (Voice& v : voices) {
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
      alDeleteSources(1, &v.source);
    }
    for (auto& [key, cached] : buffers) alDeleteBuffers(1, &cached.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // The current context is state of the whole process, so another open device may have changed it.
  // Without a context this does nothing.
  void makeCurrent() const {
    if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Sets up the context's defaults and the source pool once the context exists.
  void initContext() {
    makeCurrent();
    // audibility() repeats this model's formula; change the two together.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0.0f);  // nothing in the game sets velocities; keep pitch under the caller's control
    floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    // The device may run at another rate than the one assumed on opening, so its own answer
    // replaces that when it gives one.
    if (rate > 0) sampleRate = rate;
    for (int i = 0; i < kMaxVoices; ++i) {
      Voice v;
      // Clears an older error, so that the check below reports on this source alone.
      alGetError();
      alGenSources(1, &v.source);
      if (alGetError() != AL_NO_ERROR) {
        diag("AUDIO", "only " + std::to_string(i) + " sources available of " + std::to_string(kMaxVoices));
        // A smaller pool is accepted; the rest of the code goes by voices.size(), not kMaxVoices.
        break;
      }
      voices.push_back(std::move(v));
    }
    applyListener();
  }

  // Sends the stored pose and gain as a whole. Without a context the values just stay stored, and
  // the silent device still uses the position when it picks a voice to steal.
  void applyListener() {
    if (!context) return;
    makeCurrent();
    const glm::vec3 p = toAl(listenerPosition);
    const glm::vec3 f = toAl(listenerForward);
    const glm::vec3 u = toAl(listenerUp);
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, listenerGain);
  }

  // Undoes the packing at the end of play(): the low 8 bits are the slot plus one, the rest the
  // generation. Id 1283 is 5 * 256 + 3, so slot 2 in generation 5. A released slot fails on busy
  // and a reused one on generation, so stale ids give nullptr. The pointer is into the pool.
  Voice* find(VoiceId id) {
    if (!id) return nullptr;
    const std::uint32_t slot = (id.value & 0xffu) - 1u;
    if (slot >= voices.size()) return nullptr;
    Voice& v = voices[slot];
    return v.busy && v.generation == (id.value >> 8) ? &v : nullptr;
  }

  const Voice* find(VoiceId id) const { return const_cast<Impl*>(this)->find(id); }

  // The silent device's flags are reported as OpenAL states, so callers need one set of
  // comparisons for both.
  ALint state(const Voice& v) const {
    if (silent) return v.playing ? AL_PLAYING : v.paused ? AL_PAUSED : AL_STOPPED;
    makeCurrent();
    ALint s = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &s);
    return s;
  }

  // Returns a slot to the pool. Detaching the buffer lets OpenAL delete it later, and dropping the
  // clip lets pruneBuffers() see that it is unused. The generation stays as it is; play() raises
  // it when the slot is taken again.
  void release(Voice& v) {
    if (!silent) {
      makeCurrent();
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
    }
    v.playing = v.paused = false;
    v.busy = false;
    v.clip.reset();
  }

  // A one-shot that has ended stays busy until this runs, which happens when the next voice is
  // wanted. Code that counts or queries voices must therefore look at the state and not at busy
  // alone.
  void reclaimFinished() {
    for (Voice& v : voices) {
      if (v.busy && state(v) == AL_STOPPED) release(v);
    }
  }

  // Gain after the distance fade, as the listener would hear it: the measure of "quietest" when stealing.
  float audibility(const Voice& v) const {
    float g = v.params.gain;
    if (v.params.spatial) {
      const float ref = v.params.minDistance;
      // With minDistance 1, rolloff 1 and a distance of 4, a gain of 0.8 is multiplied by 1 / (1 +
      // 3) and counts as 0.2. Inside minDistance the factor is 1, and beyond maxDistance it stops
      // falling.
      const float d = std::clamp(glm::length(v.params.position - listenerPosition), ref, v.params.maxDistance);
      g *= ref / (ref + v.params.rolloff * (d - ref));
    }
    return g;
  }

  // Takes a free slot if there is one, otherwise steals the quietest voice that is not looping;
  // between equally quiet ones the oldest goes. Loops are passed over because a stolen one would
  // not start again by itself. The slot comes back not busy, so it stays free if play() gives up
  // before claiming it.
  Voice* acquire(const AudioClip& clip) {
    reclaimFinished();
    for (Voice& v : voices) {
      if (!v.busy) return &v;
    }
    Voice* victim = nullptr;
    for (Voice& v : voices) {
      if (v.params.loop) continue;
      if (!victim) {
        victim = &v;
        continue;
      }
      const float a = audibility(v);
      const float b = audibility(*victim);
      if (a < b || (a == b && v.serial < victim->serial)) victim = &v;
    }
    if (!victim) {
      // Logged once per device, as a full pool could otherwise write a line for each sound asked
      // for.
      if (!warnedAllLooping) {
        diag("AUDIO", "all " + std::to_string(voices.size()) + " voices hold loops; '" + clip.name() + "' not played");
        warnedAllLooping = true;
      }
      return nullptr;
    }
    release(*victim);
    return victim;
  }

  // Frees buffers of clips nobody else holds any more (no voice, no catalogue, no component).
  void pruneBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      // A count of 1 is the cache's own reference. A voice holds its clip for as long as the
      // buffer is attached, so a buffer in use is not deleted here.
      if (it->second.clip.use_count() == 1) {
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Returns the clip's OpenAL buffer, uploading it on first use, or 0 if that fails. The context
  // must already be current. Unused buffers are pruned on a cache miss, so repeated sounds skip
  // that walk.
  ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (silent) return 1;  // nothing to load; any id but 0 will do
    if (auto it = buffers.find(clip.get()); it != buffers.end()) return it->second.buffer;
    pruneBuffers();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto samples = clip->samples();
    if (floatBuffers) {
      alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                   clip->sampleRate());
    } else {
      std::vector<ALshort> pcm(samples.size());
      // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767, where
      // 32768 would overflow at the top. AL copies the data, so the temporary vector may go
      // afterwards.
      std::transform(samples.begin(), samples.end(), pcm.begin(),
                     [](float s) { return static_cast<ALshort>(std::lround(s * 32767.0f)); });
      alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                   clip->sampleRate());
    }
    if (alGetError() != AL_NO_ERROR) {
      diag("AUDIO", "clip '" + clip->name() + "' could not be loaded into OpenAL; not played");
      // A failed clip is not cached, so the next play tries the upload again.
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.emplace(clip.get(), CachedBuffer{clip, buffer});
    return buffer;
  }

  void applySpatial(const Voice& v) {
    if (silent) return;
    makeCurrent();
    const VoiceParams& p = v.params;
    if (p.spatial) {
      const glm::vec3 a = toAl(p.position);
      alSourcei(v.source, AL_SOURCE_RELATIVE, AL_FALSE);
      alSource3f(v.source, AL_POSITION, a.x, a.y, a.z);
      alSourcef(v.source, AL_REFERENCE_DISTANCE, p.minDistance);
      alSourcef(v.source, AL_MAX_DISTANCE, p.maxDistance);
      alSourcef(v.source, AL_ROLLOFF_FACTOR, p.rolloff);
    } else {
      // A flat voice sits exactly at the listener, in listener coordinates and without distance
      // fading, so it is neither panned nor attenuated wherever the listener goes.
      alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
      alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
    }
  }

  // The silent device's mix of `frames` frames: each sounding voice moves on by its step, as OpenAL's mixer computes
  // it from the pitch and the two rates, and a one-shot that reaches its end stops.
  void stepSilent(std::int64_t frames) {
    for (Voice& v : voices) {
      if (!v.busy || !v.playing) continue;
      const float ratio = v.params.pitch * static_cast<float>(v.clip->sampleRate()) / static_cast<float>(sampleRate);
      // A 22050 Hz clip at pitch 1 on a 44100 Hz device has ratio 0.5 and step 2048, so 100 clip
      // frames last 200 mixed frames. The minimum of 1 keeps even a very slow voice moving.
      const std::int64_t step = std::max<std::int64_t>(1, std::lrint(ratio * static_cast<float>(kFractionOne)));
      const auto end = static_cast<std::int64_t>(v.clip->frames()) << kFractionBits;
      v.position += frames * step;
      if (v.position < end) continue;
      if (v.params.loop) {
        // Keeps the overshoot, so a loop holds its phase even if the step went past the end
        // several times. end is above 0 because play() turns empty clips away.
        v.position %= end;
      } else {
        v.playing = false;
        v.position = 0;
      }
    }
  }

  void record(const AudioClip& clip, const VoiceParams& p) {
    // At the limit the older half is dropped in one go, so the cost of moving records is not paid
    // on each play. Indexes into the log shift when that happens.
    if (log.size() >= kPlayLogLimit) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() / 2));
    log.push_back({clip.name(), p.gain, p.pitch, p.loop, p.spatial, p.position});
  }
};

// ---- Opening --------------------------------------------------------------------------------------------------------

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioDevice::~AudioDevice() = default;

// Returns nullptr when there is no usable output; openForRun() puts the null device in its place.
std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    diag("AUDIO", "no sound output device; sound is off");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    diag("AUDIO", "the sound output device refused a context; sound is off");
    alcCloseDevice(device);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->kind = Kind::Output;
  impl->device = device;
  impl->context = context;
  // A starting value, which initContext() replaces with the device's real rate.
  impl->sampleRate = AudioClip::kDefaultSampleRate;
  impl->initContext();
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

// Opens a device that mixes when asked and plays nothing aloud. Returns nullptr if the extension,
// one of its functions, a stereo format or the context is not available.
std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
  if (sampleRate <= 0) {
    diag("AUDIO", "loopback sample rate " + std::to_string(sampleRate) + " is not positive, using 44100");
    sampleRate = AudioClip::kDefaultSampleRate;
  }
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    diag("AUDIO", "OpenAL has no ALC_SOFT_loopback; no loopback device");
    return nullptr;
  }
  // These are extension functions, so they are looked up at run time; the device is opened only if
  // all three are found.
  auto openLoop =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoop && supported && renderSamples ? openLoop(nullptr) : nullptr;
  if (!device) {
    diag("AUDIO", "the OpenAL loopback device could not be opened");
    return nullptr;
  }
  bool floatOutput = true;
  // Float is preferred; 16-bit is the fallback, which render() converts.
  if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    floatOutput = false;
    if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
      diag("AUDIO",
           "the loopback device mixes neither float nor 16-bit stereo at " + std::to_string(sampleRate) + " Hz");
      alcCloseDevice(device);
      return nullptr;
    }
  }
  // HRTF and the output limiter would colour the mix and make it depend on local configuration; tests compare
  // levels, so both are off.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               floatOutput ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    diag("AUDIO", "the OpenAL loopback device refused a context");
    alcCloseDevice(device);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->kind = Kind::Loopback;
  impl->device = device;
  impl->context = context;
  impl->sampleRate = sampleRate;
  impl->floatOutput = floatOutput;
  impl->renderSamples = renderSamples;
  impl->initContext();
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

// Keeps time for voices without OpenAL. The pool is kMaxVoices long, as an OpenAL device's pool
// aims to be, so stealing sets in at the same point.
std::unique_ptr<AudioDevice> AudioDevice::openSilent(int sampleRate) {
  if (sampleRate <= 0) {
    diag("AUDIO", "silent device sample rate " + std::to_string(sampleRate) + " is not positive, using 44100");
    sampleRate = AudioClip::kDefaultSampleRate;
  }
  auto impl = std::make_unique<Impl>();
  impl->kind = Kind::Silent;
  impl->silent = true;
  impl->sampleRate = sampleRate;
  impl->voices.resize(kMaxVoices);
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

// A default Impl has no voices and no context: play() logs the request and returns an empty id,
// and calls on a voice do nothing.
std::unique_ptr<AudioDevice> AudioDevice::openNull() {
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<Impl>()));
}

// Always yields a device. Headless runs get the loopback mix if asked for and available, otherwise
// the silent device; other runs get the real output, or the null device without one.
std::unique_ptr<AudioDevice> AudioDevice::openForRun(bool headless, bool mix) {
  if (headless) {
    auto loopback = mix ? openLoopback() : nullptr;
    return loopback ? std::move(loopback) : openSilent();
  }
  auto device = openDefault();
  return device ? std::move(device) : openNull();
}

AudioDevice::Kind AudioDevice::kind() const { return impl_->kind; }
int AudioDevice::sampleRate() const { return impl_->sampleRate; }

// ---- Mixing ---------------------------------------------------------------------------------------------------------

std::vector<float> AudioDevice::render(int frames) {
  // Only the loopback device mixes on request. The result is interleaved stereo, two floats per
  // frame.
  if (impl_->kind != Kind::Loopback || frames <= 0) return {};
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  if (impl_->floatOutput) {
    impl_->renderSamples(impl_->device, out.data(), frames);
  } else {
    std::vector<ALshort> pcm(out.size());
    impl_->renderSamples(impl_->device, pcm.data(), frames);
    std::transform(pcm.begin(), pcm.end(), out.begin(), [](ALshort s) { return static_cast<float>(s) / 32768.0f; });
  }
  return out;
}

// Lets time pass on a device that has no output to drive it; other kinds ignore the call. Whole
// frames are used and the rest is kept: 0.0101 s at 44100 Hz is 445.41 frames, so 445 are mixed
// now and 0.41 waits for the next call.
void AudioDevice::advance(double seconds) {
  if ((impl_->kind != Kind::Loopback && !impl_->silent) || !std::isfinite(seconds) || seconds <= 0.0) return;
  impl_->pendingFrames += seconds * impl_->sampleRate;
  if (impl_->silent) {
    const double frames = std::floor(impl_->pendingFrames);
    impl_->stepSilent(static_cast<std::int64_t>(frames));
    impl_->pendingFrames -= frames;
    return;
  }
  // Mixing in pieces bounds the scratch buffer at 8192 samples. One second at 44100 Hz takes ten
  // full pieces and one of 3140 frames.
  constexpr int kChunk = 4096;
  while (impl_->pendingFrames >= 1.0) {
    const int frames = static_cast<int>(std::min<double>(kChunk, std::floor(impl_->pendingFrames)));
    const auto samples = static_cast<std::size_t>(frames) * 2;
    if (impl_->floatOutput) {
      if (impl_->discardFloat.size() < samples) impl_->discardFloat.resize(samples);
      impl_->renderSamples(impl_->device, impl_->discardFloat.data(), frames);
    } else {
      if (impl_->discardShort.size() < samples) impl_->discardShort.resize(samples);
      impl_->renderSamples(impl_->device, impl_->discardShort.data(), frames);
    }
    impl_->pendingFrames -= frames;
  }
}

// ---- Voices ---------------------------------------------------------------------------------------------------------

VoiceId AudioDevice::play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
  if (!clip) return {};
  const VoiceParams p = cleanParams(params);
  // The null device is tested first, so frames() is not called for it and a clip made from a
  // source is not generated just to be logged.
  if ((!impl_->context && !impl_->silent) || clip->frames() == 0) {  // nothing to mix, but the request still counts
    impl_->record(*clip, p);
    return {};
  }
  impl_->makeCurrent();
  Voice* v = impl_->acquire(*clip);
  if (!v) return {};
  const ALuint buffer = impl_->bufferFor(clip);
  if (!buffer) return {};
  v->busy = true;
  // The generation has 24 bits in the id. It skips 0 when it wraps, so a used slot does not return
  // to its initial value.
  v->generation = (v->generation + 1) & 0xffffffu;
  if (v->generation == 0) v->generation = 1;
  v->serial = impl_->nextSerial++;
  v->params = p;
  v->clip = clip;
  if (impl_->silent) {
    v->position = 0;
    v->playing = true;
    v->paused = false;
  } else {
    // Buffer and settings are in place before the source starts, so the first mixed frame already
    // has the right gain, pitch and position.
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(v->source, AL_GAIN, p.gain);
    alSourcef(v->source, AL_PITCH, p.pitch);
    alSourcei(v->source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    impl_->applySpatial(*v);
    alSourcePlay(v->source);
  }
  // Reached only when the voice has started, so a sound turned away by a full pool or a failed
  // upload is not logged.
  impl_->record(*clip, p);
  const auto slot = static_cast<std::uint32_t>(v - impl_->voices.data());
  // Slot 2 in generation 5 gives 5 * 256 + 3 = 1283. The slot is stored plus one, so a real id has
  // a non-zero low byte; that byte limits the pool to 255 voices.
  return VoiceId{(v->generation << 8) | (slot + 1u)};
}

void AudioDevice::setGain(VoiceId voice, float gain) {
  if (Voice* v = impl_->find(voice)) {
    v->params.gain = cleanGain(gain);
    if (impl_->silent) return;
    impl_->makeCurrent();
    alSourcef(v->source, AL_GAIN, v->params.gain);
  }
}

void AudioDevice::setPitch(VoiceId voice, float pitch) {
  if (Voice* v = impl_->find(voice)) {
    v->params.pitch = cleanPitch(pitch);
    if (impl_->silent) return;
    impl_->makeCurrent();
    alSourcef(v->source, AL_PITCH, v->params.pitch);
  }
}

void AudioDevice::setLoop(VoiceId voice, bool loop) {
  if (Voice* v = impl_->find(voice)) {
    // Clearing the flag lets the voice play to the end of its current pass and stop there.
    v->params.loop = loop;
    if (impl_->silent) return;
    impl_->makeCurrent();
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

// Sends the whole spatial setup again, since the position and rolloff held by a flat source are
// not the stored ones.
void AudioDevice::setSpatial(VoiceId voice, bool spatial) {
  if (Voice* v = impl_->find(voice)) {
    v->params.spatial = spatial;
    impl_->applySpatial(*v);
  }
}

// A bad position is ignored and the last good one kept, where play() would use the origin. For a
// flat voice the position is only stored; setSpatial() sends it when the voice is placed in the
// world.
void AudioDevice::setPosition(VoiceId voice, glm::vec3 position) {
  Voice* v = impl_->find(voice);
  if (!v) return;
  if (!finite(position)) {
    diag("AUDIO", "non-finite voice position ignored");
    return;
  }
  v->params.position = position;
  if (v->params.spatial && !impl_->silent) {
    const glm::vec3 a = toAl(position);
    impl_->makeCurrent();
    alSource3f(v->source, AL_POSITION, a.x, a.y, a.z);
  }
}

void AudioDevice::pause(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (!v || impl_->state(*v) != AL_PLAYING) return;
  if (impl_->silent) {
    v->playing = false;
    v->paused = true;
  } else {
    alSourcePause(v->source);
  }
}

// The check for paused matters: alSourcePlay continues a paused source but would restart one that
// is already playing.
void AudioDevice::resume(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (!v || impl_->state(*v) != AL_PAUSED) return;
  if (impl_->silent) {
    v->playing = true;
    v->paused = false;
  } else {
    alSourcePlay(v->source);
  }
}

// After this the id is dead, and further calls with it find no voice.
void AudioDevice::stop(VoiceId voice) {
  if (Voice* v = impl_->find(voice)) impl_->release(*v);
}

void AudioDevice::stopAll() {
  for (Voice& v : impl_->voices) {
    if (v.busy) impl_->release(v);
  }
}

bool AudioDevice::isPlaying(VoiceId voice) const {
  const Voice* v = impl_->find(voice);
  return v && impl_->state(*v) == AL_PLAYING;
}

bool AudioDevice::isPaused(VoiceId voice) const {
  const Voice* v = impl_->find(voice);
  return v && impl_->state(*v) == AL_PAUSED;
}

// Time within the clip at its own rate, so at pitch 2 it grows twice as fast as real time. A
// finished or unknown voice gives 0.
float AudioDevice::playbackSeconds(VoiceId voice) const {
  const Voice* v = impl_->find(voice);
  if (!v) return 0.0f;
  const ALint s = impl_->state(*v);
  if (s != AL_PLAYING && s != AL_PAUSED) return 0.0f;
  if (impl_->silent) {
    const double frames = static_cast<double>(v->position >> kFractionBits) +
                          static_cast<double>(v->position & (kFractionOne - 1)) / static_cast<double>(kFractionOne);
    return static_cast<float>(frames / v->clip->sampleRate());
  }
  ALfloat seconds = 0.0f;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// The settings after repair and clamping, which may differ from what the caller passed; defaults
// for an unknown voice.
VoiceParams AudioDevice::params(VoiceId voice) const {
  const Voice* v = impl_->find(voice);
  return v ? v->params : VoiceParams{};
}

int AudioDevice::activeVoices() const {
  int n = 0;
  for (const Voice& v : impl_->voices) {
    if (!v.busy) continue;
    // Voices that have ended but are not yet reclaimed are still busy, so the state decides what
    // counts.
    const ALint s = impl_->state(v);
    if (s == AL_PLAYING || s == AL_PAUSED) ++n;
  }
  return n;
}

// ---- Listener -------------------------------------------------------------------------------------------------------

void AudioDevice::setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
  // One bad vector rejects the whole pose, position included.
  if (!finite(position) || !finite(forward) || !finite(up)) {
    diag("AUDIO", "non-finite listener pose ignored");
    return;
  }
  impl_->listenerPosition = position;
  const float fl = glm::length(forward);
  const float ul = glm::length(up);
  // The cross product of the two unit vectors has the sine of their angle as its length, so a
  // value near 0 means they are parallel and define no orientation. The length tests come first
  // and guard the divisions. The new position is kept even when the orientation is refused.
  if (fl < 1e-6f || ul < 1e-6f || glm::length(glm::cross(forward / fl, up / ul)) < 1e-4f) {
    diag("AUDIO", "listener forward and up are zero or parallel; keeping the previous orientation");
  } else {
    impl_->listenerForward = forward / fl;
    impl_->listenerUp = up / ul;
  }
  impl_->applyListener();
}

void AudioDevice::setListenerGain(float gain) {
  if (!std::isfinite(gain)) {
    diag("AUDIO", "non-finite listener gain, using 0");
    gain = 0.0f;
  }
  impl_->listenerGain = std::clamp(gain, 0.0f, 1.0f);
  impl_->applyListener();
}

float AudioDevice::listenerGain() const { return impl_->listenerGain; }

// Refers to the live log, so later plays add to it and may move its records; copy what must last.
const std::vector<PlayRecord>& AudioDevice::playLog() const { return impl_->log; }
void AudioDevice::clearPlayLog() { impl_->log.clear(); }

}  // namespace sniper
