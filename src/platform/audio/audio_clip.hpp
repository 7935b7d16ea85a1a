// An immutable mono sound: float PCM samples in -1..1 at a sample rate, with the asset name content files use to
// refer to it. Clips are shared between the synth catalogue, audio devices and scene components through
// std::shared_ptr<const AudioClip>; nothing ever changes a clip after it is made, so sharing needs no locking. A clip
// made from a source gets its samples from it the first time anything asks for them (its length and rate included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace sniper {

class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;  // Hz

  // Takes float samples. Bad data does not crash: a non-positive sample rate logs one AUDIO line and falls back to
  // kDefaultSampleRate; non-finite samples become 0 and samples outside -1..1 are clamped (one AUDIO line per clip).
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  // A clip whose samples and rate are those of the clip `source` makes on first use (once, on whichever thread asks
  // first), taken over when nothing else holds that clip; no clip from it reads as silence of no length.
  AudioClip(std::string name, std::function<std::shared_ptr<AudioClip>()> source);

  // Converts 16-bit PCM (full scale 32768) to float.
  static std::shared_ptr<const AudioClip> fromInt16(std::string name, std::span<const std::int16_t> samples,
                                                    int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return ready().sampleRate_; }               // Hz
  std::size_t frames() const { return ready().samples_.size(); }       // one sample per frame (mono)
  float lengthSeconds() const;                                         // seconds at the clip's own rate (pitch 1)
  std::span<const float> samples() const { return ready().samples_; }  // -1..1

 private:
  const AudioClip& ready() const {
    if (source_) std::call_once(loaded_, [this] { load(); });
    return *this;
  }
  void load() const;

  std::string name_;
  std::function<std::shared_ptr<AudioClip>()> source_;  // empty for a clip made with its samples
  mutable std::once_flag loaded_;
  mutable std::vector<float> samples_;
  mutable int sampleRate_;
};

}  // namespace sniper
