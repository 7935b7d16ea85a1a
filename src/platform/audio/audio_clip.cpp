// Validation of clip data at the single point where samples enter the audio layer, so the mixer and OpenAL never
// see NaNs or out-of-range values.
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/diag.hpp"

namespace sniper {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  // lengthSeconds divides by the rate, so it has to be positive before the constructor ends.
  if (sampleRate_ <= 0) {
    diag("AUDIO", "clip '" + name_ + "': sample rate " + std::to_string(sampleRate) + " is not positive, using " +
                      std::to_string(kDefaultSampleRate) + " Hz");
    sampleRate_ = kDefaultSampleRate;
  }
  bool repaired = false;
  for (float& s : samples_) {
    // The finite test comes first because NaN compares false with both limits and would slip
    // through the range test, while infinity would become a full-scale click instead of silence.
    if (!std::isfinite(s)) {
      s = 0.0f;
      repaired = true;
    } else if (s > 1.0f || s < -1.0f) {
      s = std::clamp(s, -1.0f, 1.0f);
      repaired = true;
    }
  }
  if (repaired) diag("AUDIO", "clip '" + name_ + "': non-finite or out-of-range samples were clamped");
}

AudioClip::AudioClip(std::string name, std::function<std::shared_ptr<AudioClip>()> source)
    : name_(std::move(name)), source_(std::move(source)), sampleRate_(kDefaultSampleRate) {}

void AudioClip::load() const {
  const std::shared_ptr<AudioClip> made = source_();
  if (!made) return;
  // Checked when it was made; its only holder gives its samples up instead of having them copied.
  sampleRate_ = made->sampleRate_;
  if (made.use_count() == 1) {
    samples_ = std::move(made->samples_);
  } else {
    samples_ = made->samples_;
  }
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::string name, std::span<const std::int16_t> samples,
                                                      int sampleRate) {
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to about 0.99997, so converted samples
  // never trip the constructor's range check.
  std::transform(samples.begin(), samples.end(), converted.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return std::make_shared<const AudioClip>(std::move(name), std::move(converted), sampleRate);
}

float AudioClip::lengthSeconds() const {
  ready();
  return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

}  // namespace sniper
