// AudioClip is where outside samples enter the audio layer: bad data must be repaired there, with one line.
#include "platform/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/diag.hpp"

namespace sniper {
namespace {

// Builds clips from float vectors, from a callback and from 16-bit samples, then checks the
// length, rate and samples they report. DiagCapture gathers diagnostics as "tag: message" lines
// while it is in scope, so a test declares it before the clip whose repair it counts. Its vector
// must stay declared ahead of the sink: members are destroyed in reverse order, so the vector
// outlives the sink that writes to it.
struct DiagCapture {
  std::vector<std::string> lines;
  ScopedDiagSink sink{[this](std::string_view tag, std::string_view message) {
    lines.push_back(std::string(tag) + ": " + std::string(message));
  }};
};

TEST(AudioClip, ReportsLengthInFramesAndSeconds) {
  const AudioClip clip("tone", std::vector<float>(22050, 0.25f), 44100);
  EXPECT_EQ(clip.name(), "tone");
  EXPECT_EQ(clip.frames(), 22050u);
  EXPECT_EQ(clip.sampleRate(), 44100);
  EXPECT_FLOAT_EQ(clip.lengthSeconds(), 0.5f);
  EXPECT_FLOAT_EQ(clip.samples()[100], 0.25f);
}

TEST(AudioClip, AClipFromASourceReadsItOnFirstUseOnly) {
  int made = 0;
  const AudioClip clip("later", [&made] {
    ++made;
    return std::make_shared<AudioClip>("later", std::vector<float>(11025, 0.5f), 22050);
  });
  EXPECT_EQ(clip.name(), "later");
  // Asking for the name does not run the source. The length query below does, and the rate and
  // sample queries after it reuse that result, so the count ends at 1.
  EXPECT_EQ(made, 0);
  EXPECT_FLOAT_EQ(clip.lengthSeconds(), 0.5f);
  EXPECT_EQ(clip.sampleRate(), 22050);
  EXPECT_FLOAT_EQ(clip.samples()[7], 0.5f);
  EXPECT_EQ(made, 1);

  // A source that returns null leaves a clip that reads as empty, with length 0.
  const AudioClip none("none", [] { return std::shared_ptr<AudioClip>(); });
  EXPECT_EQ(none.frames(), 0u);
  EXPECT_FLOAT_EQ(none.lengthSeconds(), 0);
}

TEST(AudioClip, RepairsBadSamplesWithOneLine) {
  DiagCapture diag;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN and infinity become 0, while finite values are clamped to -1..1, so 3 turns into 1 and -2
  // into -1. Four bad samples still give a single line.
  const AudioClip clip("broken", {0.5f, nan, 3.0f, -inf, -2.0f});
  ASSERT_EQ(diag.lines.size(), 1u);
  EXPECT_NE(diag.lines[0].find("AUDIO: clip 'broken'"), std::string::npos);
  const std::vector<float> expected{0.5f, 0.0f, 1.0f, 0.0f, -1.0f};
  EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()), expected);
}

TEST(AudioClip, NonPositiveSampleRateFallsBackTo44100) {
  DiagCapture diag;
  const AudioClip clip("rate", std::vector<float>(441, 0.0f), 0);
  EXPECT_EQ(clip.sampleRate(), AudioClip::kDefaultSampleRate);
  EXPECT_EQ(diag.lines.size(), 1u);
  EXPECT_NEAR(clip.lengthSeconds(), 0.01f, 1e-6f);
}

TEST(AudioClip, ConvertsInt16FullScale) {
  // Samples are scaled by 1/32768: 16384 gives 0.5 and -32768 gives exactly -1. The largest
  // positive value, 32767, falls just short of 1, hence the tolerance.
  const std::vector<std::int16_t> pcm{0, 16384, -32768, 32767};
  const auto clip = AudioClip::fromInt16("pcm", pcm, 22050);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->sampleRate(), 22050);
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
  EXPECT_NEAR(clip->samples()[3], 1.0f, 1e-4f);
}

}  // namespace
}  // namespace sniper
