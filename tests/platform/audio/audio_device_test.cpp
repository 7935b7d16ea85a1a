// AudioDevice on the loopback device: what is mixed (level, pitch, duration, panning, silence), the voice
// lifecycle (pause, resume, stop, reclaiming, stealing, stale ids), the play log, the null device, and bad values.
#include "platform/audio/audio_device.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/synth.hpp"
#include "platform/core/diag.hpp"

namespace sniper {
namespace {

// Plays clips on audio devices and measures the interleaved stereo they render, so level, panning
// and timing are checked on mixed samples and not just on stored parameters. A generated tone is
// the usual input, and small helpers reduce a rendered block to levels. Playback moves on only
// when a test renders or advances, so the usual path is play, render a short lead-in, measure,
// stop. The LoopbackTest cases each get a fresh device; the AudioDeviceKinds cases open their own,
// to compare the loopback, silent, null and output kinds.
constexpr int kRate = 44100;

// Makes a mono sine of amplitude 0.5, whose own RMS is about 0.35. The length is cut to whole
// frames: 0.013 s at 44100 Hz is 573.3, so 573 samples.
std::shared_ptr<const AudioClip> tone(float seconds, std::string name = "tone", float hz = 440.0f) {
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / kRate));
  }
  return std::make_shared<const AudioClip>(std::move(name), std::move(s), kRate);
}

struct Stereo {
  float left = 0, right = 0;
  // Averages the power of the two channels, not their levels: 0.3 on both sides gives 0.3, while
  // 0.3 on one side alone gives about 0.21.
  float both() const { return std::sqrt(0.5f * (left * left + right * right)); }
};

// Expects left and right samples in turn and measures each side on its own. An empty block returns
// zeros before the division by the frame count.
Stereo rms(const std::vector<float>& interleaved) {
  double l = 0, r = 0;
  const std::size_t frames = interleaved.size() / 2;
  for (std::size_t i = 0; i < frames; ++i) {
    l += static_cast<double>(interleaved[2 * i]) * interleaved[2 * i];
    r += static_cast<double>(interleaved[2 * i + 1]) * interleaved[2 * i + 1];
  }
  if (frames == 0) return {};
  return {static_cast<float>(std::sqrt(l / frames)), static_cast<float>(std::sqrt(r / frames))};
}

// Used for silence checks, because a single stray click shows up here while an RMS over a long
// block would average it away.
float peak(const std::vector<float>& interleaved) {
  float m = 0;
  for (float s : interleaved) m = std::max(m, std::abs(s));
  return m;
}

// Collects diagnostics while in scope. The vector comes before the sink so that it is destroyed
// after it.
struct DiagCapture {
  std::vector<std::string> lines;
  ScopedDiagSink sink{[this](std::string_view tag, std::string_view message) {
    lines.push_back(std::string(tag) + ": " + std::string(message));
  }};
};

class LoopbackTest : public ::testing::Test {
 protected:
  // The checks sit here and not in a constructor because ASSERT macros return from the function,
  // which needs a void one. A fatal failure here also keeps the test body from running with a null
  // device.
  void SetUp() override {
    device_ = AudioDevice::openLoopback(kRate);
    ASSERT_TRUE(device_) << "OpenAL Soft's loopback device is required";
    ASSERT_EQ(device_->kind(), AudioDevice::Kind::Loopback);
  }

  // Besides returning samples, this moves each playing voice on by the same time, so tests also
  // call it just to let time pass.
  std::vector<float> renderSeconds(double seconds) { return device_->render(static_cast<int>(seconds * kRate)); }

  // Renders in 10 ms steps until the voice stops; seconds of mix it took.
  double secondsUntilDone(VoiceId v, double limit = 10.0) {
    double t = 0;
    // The limit keeps a voice that never ends from hanging the test. Time counts from this call,
    // not from the start of the voice, and comes out in whole 10 ms steps, so it can be up to one
    // step too long.
    while (device_->isPlaying(v) && t < limit) {
      device_->render(441);
      t += 0.01;
    }
    return t;
  }

  std::unique_ptr<AudioDevice> device_;
};

TEST_F(LoopbackTest, GainScalesLevelAndPitchStretchesDuration) {
  struct Case {
    float gain, pitch;
    float levelRatio, durationRatio;
  };
  const auto clip = tone(0.5f);
  // The duration adds up all that was rendered: 882 frames are 0.02 s, the measured block is 0.2
  // s, and the rest comes from waiting. Waiting for the end also means the next case plays alone.
  auto measure = [&](float gain, float pitch) {
    const VoiceId v = device_->play(clip, {.gain = gain, .pitch = pitch});
    EXPECT_TRUE(device_->isPlaying(v));
    device_->render(882);  // past the start-up ramp
    const float level = rms(renderSeconds(0.2)).both();
    const double duration = 0.02 + 0.2 + secondsUntilDone(v);
    return std::pair{level, duration};
  };
  // Later cases are compared with this run as ratios, so whatever fixed level the mixer applies to
  // a plain voice cancels out.
  const auto [baseLevel, baseDuration] = measure(1.0f, 1.0f);
  ASSERT_GT(baseLevel, 0.05f);
  EXPECT_NEAR(baseDuration, 0.5, 0.03);
  // Pitch 2 is the tightest case: the 0.5 s clip lasts 0.25 s, just longer than the 0.22 s
  // rendered before the wait begins. A shorter clip would run out inside the measured block and
  // lower its level.
  for (const Case& c : {Case{0.5f, 1.0f, 0.5f, 1.0f}, Case{1.0f, 0.5f, 1.0f, 2.0f}, Case{0.5f, 0.5f, 0.5f, 2.0f},
                        Case{0.25f, 2.0f, 0.25f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "gain " << c.gain << " pitch " << c.pitch);
    const auto [level, duration] = measure(c.gain, c.pitch);
    // The margin is 5% of the expected ratio plus 0.01, so a gain of 0.25 may come out between
    // 0.2275 and 0.2725.
    EXPECT_NEAR(level / baseLevel, c.levelRatio, 0.05f * c.levelRatio + 0.01f);
    EXPECT_NEAR(duration / baseDuration, c.durationRatio, 0.06 * c.durationRatio);
  }
}

TEST_F(LoopbackTest, PlaybackPositionFollowsPitch) {
  const VoiceId v = device_->play(tone(2.0f), {.pitch = 0.5f});
  renderSeconds(1.0);
  // The position is counted in clip time, not elapsed time: one second at half pitch covers half a
  // second of the clip.
  EXPECT_NEAR(device_->playbackSeconds(v), 0.5f, 0.02f);
}

TEST_F(LoopbackTest, AdvanceCarriesFractionsOfAFrame) {
  // 1/64 s is 689.0625 frames at 44.1 kHz: dropping the fraction each frame would lose 4 frames a second.
  const VoiceId v = device_->play(tone(3.0f));
  for (int i = 0; i < 64 * 2; ++i) device_->advance(1.0 / 64.0);
  // The margin is two frames. Losing 0.0625 of a frame in each of the 128 steps would put the
  // voice 8 frames behind and fail.
  EXPECT_NEAR(device_->playbackSeconds(v), 2.0f, 2.0f / kRate);
}

TEST_F(LoopbackTest, PauseHoldsThePlaceResumeContinuesStopEnds) {
  const VoiceId v = device_->play(tone(1.0f));
  renderSeconds(0.2);
  device_->pause(v);
  EXPECT_FALSE(device_->isPlaying(v));
  EXPECT_TRUE(device_->isPaused(v));
  const float at = device_->playbackSeconds(v);
  EXPECT_NEAR(at, 0.2f, 0.02f);
  device_->render(441);  // lets the pause fade out
  EXPECT_LT(peak(renderSeconds(0.5)), 1e-4f);
  // Over half a second has been rendered since the pause, yet the position has to be exactly the
  // one read before.
  EXPECT_FLOAT_EQ(device_->playbackSeconds(v), at);
  EXPECT_EQ(device_->activeVoices(), 1) << "a paused voice is kept";

  device_->resume(v);
  EXPECT_TRUE(device_->isPlaying(v));
  EXPECT_GT(rms(renderSeconds(0.2)).both(), 0.05f);
  EXPECT_NEAR(device_->playbackSeconds(v), at + 0.2f, 0.02f);

  device_->stop(v);
  EXPECT_FALSE(device_->isPlaying(v));
  EXPECT_FALSE(device_->isPaused(v));
  // A stopped voice gives up its place, unlike a paused one: its id now reads as position 0 and it
  // no longer counts as active.
  EXPECT_EQ(device_->playbackSeconds(v), 0.0f);
  EXPECT_EQ(device_->activeVoices(), 0);
  device_->render(441);
  EXPECT_LT(peak(renderSeconds(0.1)), 1e-4f);
}

TEST_F(LoopbackTest, FinishedVoicesAreReclaimedAndTheirIdsGoStale) {
  auto clip = tone(0.1f);
  const VoiceId old = device_->play(clip);
  clip.reset();  // the voice keeps the clip alive while it plays
  EXPECT_GT(rms(renderSeconds(0.05)).both(), 0.05f);
  // With the 0.05 s above this makes 0.15 s, past the end of the 0.1 s clip. The voice has to be
  // freed by time passing alone, as nothing calls stop.
  renderSeconds(0.1);
  EXPECT_FALSE(device_->isPlaying(old));
  EXPECT_EQ(device_->activeVoices(), 0);

  const VoiceId fresh = device_->play(tone(1.0f));
  EXPECT_NE(fresh, old);
  // Both calls use the id of the finished voice. They must do nothing, so the new voice keeps
  // playing at gain 1.
  device_->setGain(old, 0.0f);
  device_->stop(old);
  EXPECT_TRUE(device_->isPlaying(fresh)) << "a stale id must not reach the voice that reused its source";
  EXPECT_FLOAT_EQ(device_->params(fresh).gain, 1.0f);
  // Asking about a stale id is allowed and returns default parameters.
  EXPECT_EQ(device_->params(old).gain, VoiceParams{}.gain);
}

TEST_F(LoopbackTest, LoopsKeepPlayingUntilTheLoopIsCleared) {
  const VoiceId v = device_->play(tone(0.2f), {.loop = true});
  // This is three and a half passes of the 0.2 s clip. The position wraps with each pass, so it
  // reads about 0.1 and not 0.7.
  renderSeconds(0.7);
  EXPECT_TRUE(device_->isPlaying(v));
  EXPECT_LT(device_->playbackSeconds(v), 0.2f);
  EXPECT_GT(rms(renderSeconds(0.1)).both(), 0.05f);
  // Clearing the loop lets the current pass play out instead of cutting it. At most 0.2 s remains,
  // and the bound leaves room for the 10 ms steps.
  device_->setLoop(v, false);
  EXPECT_LE(secondsUntilDone(v), 0.25);
}

TEST_F(LoopbackTest, ListenerGainZeroSilencesEverything) {
  device_->setListenerGain(0.0f);
  device_->play(tone(1.0f));
  // One plain and one spatial voice are playing, so the listener gain has to reach both kinds.
  device_->play(tone(1.0f), {.spatial = true, .position = {2, 0, 3}});
  EXPECT_LT(peak(renderSeconds(0.3)), 1e-6f);
  // The voices kept running while silent. Only 0.3 s of their second has gone, so raising the gain
  // makes them audible again without a new play.
  device_->setListenerGain(1.0f);
  device_->render(441);
  EXPECT_GT(rms(renderSeconds(0.2)).both(), 0.05f);
}

TEST_F(LoopbackTest, SpatialVoicesPanToTheirSideOfTheListener) {
  // Engine frame: +X right, +Z forward. Turned 90 degrees right (forward +X), the listener's right is -Z.
  struct Case {
    const char* what;
    glm::vec3 listener, forward, source;
    bool rightLouder;
  };
  // The turned cases put the source on the Z axis, where a mixer that ignored the listener's
  // direction would hear it in the centre. The moved listener stands at x 10 with the source at x
  // 8: its world x is positive, yet it lies to the left.
  const Case cases[] = {
      {"ahead-right", {0, 0, 0}, {0, 0, 1}, {3, 0, 1}, true},
      {"ahead-left", {0, 0, 0}, {0, 0, 1}, {-3, 0, 1}, false},
      {"behind-right", {0, 0, 0}, {0, 0, 1}, {3, 0, -2}, true},
      {"turned right, source at -Z", {0, 0, 0}, {1, 0, 0}, {0, 0, -3}, true},
      {"turned right, source at +Z", {0, 0, 0}, {1, 0, 0}, {0, 0, 3}, false},
      {"turned left, source at +Z", {0, 0, 0}, {-1, 0, 0}, {0, 0, 3}, true},
      {"moved listener", {10, 0, 5}, {0, 0, 1}, {8, 0, 5}, false},
  };
  const auto clip = tone(1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device_->setListener(c.listener, c.forward, {0, 1, 0});
    const VoiceId v = device_->play(clip, {.spatial = true, .position = c.source});
    device_->render(882);
    const Stereo s = rms(renderSeconds(0.1));
    device_->stop(v);
    // Ten milliseconds let the stopped voice fade out, so its tail does not leak into the next
    // case.
    device_->render(441);
    if (c.rightLouder) {
      // Only a clear lean to one side is required, so the test does not depend on the exact
      // panning curve.
      EXPECT_GT(s.right, 1.5f * s.left);
    } else {
      EXPECT_GT(s.left, 1.5f * s.right);
    }
  }
}

TEST_F(LoopbackTest, PlainVoicesAreCentredAndMovingAVoiceMovesItsSound) {
  const auto clip = tone(2.0f);
  VoiceId v = device_->play(clip);
  device_->render(882);
  Stereo s = rms(renderSeconds(0.1));
  // A voice that is not spatial has no side, so both channels must agree within 1%.
  EXPECT_NEAR(s.left, s.right, 0.01f * s.left);
  device_->stop(v);

  v = device_->play(clip, {.spatial = true, .position = {-3, 0, 0}});
  device_->render(882);
  s = rms(renderSeconds(0.1));
  EXPECT_GT(s.left, 1.5f * s.right);
  device_->setPosition(v, {3, 0, 0});
  // Fifty milliseconds give the mixer time to finish the move from left to right before the level
  // is measured.
  device_->render(2205);
  s = rms(renderSeconds(0.1));
  EXPECT_GT(s.right, 1.5f * s.left);
}

TEST_F(LoopbackTest, DistanceFadesSpatialVoices) {
  const auto clip = tone(1.0f);
  // The source stays straight ahead at each distance, so panning does not change and the level
  // depends on distance alone.
  auto level = [&](float distance) {
    const VoiceId v = device_->play(clip, {.spatial = true, .position = {0, 0, distance}, .minDistance = 1.0f});
    device_->render(882);
    const float l = rms(renderSeconds(0.1)).both();
    device_->stop(v);
    device_->render(441);
    return l;
  };
  const float near = level(2.0f);
  const float far = level(20.0f);
  EXPECT_GT(near, 0.02f);
  EXPECT_NEAR(far / near, 0.1f, 0.03f);  // inverse distance: 1/20 against 1/2
}

TEST_F(LoopbackTest, FullPoolStealsTheQuietestOneShot) {
  const auto clip = tone(1.0f);
  std::vector<VoiceId> voices;
  // The quiet voice sits in the middle of the order, so stealing simply the oldest or the newest
  // would pick the wrong one.
  for (int i = 0; i < AudioDevice::kMaxVoices; ++i) {
    voices.push_back(device_->play(clip, {.gain = i == 7 ? 0.1f : 0.5f}));
    ASSERT_TRUE(voices.back());
  }
  EXPECT_EQ(device_->activeVoices(), AudioDevice::kMaxVoices);
  const VoiceId newest = device_->play(clip);
  ASSERT_TRUE(newest);
  EXPECT_FALSE(device_->isPlaying(voices[7]));
  for (int i = 0; i < AudioDevice::kMaxVoices; ++i) {
    if (i != 7) {
      EXPECT_TRUE(device_->isPlaying(voices[static_cast<std::size_t>(i)])) << i;
    }
  }
  EXPECT_TRUE(device_->isPlaying(newest));
}

TEST_F(LoopbackTest, FullPoolStealsTheOldestAmongEquals) {
  const auto clip = tone(1.0f);
  std::vector<VoiceId> voices;
  // Equal gains leave age as the only way to choose.
  for (int i = 0; i < AudioDevice::kMaxVoices; ++i) voices.push_back(device_->play(clip));
  device_->play(clip);
  EXPECT_FALSE(device_->isPlaying(voices[0]));
  EXPECT_TRUE(device_->isPlaying(voices[1]));
  // The voice that replaced voices[0] counts as the newest, even if it reuses the same place in
  // the pool. The second steal must therefore move on to voices[1] and not take that place again.
  device_->play(clip);
  EXPECT_FALSE(device_->isPlaying(voices[1]));
}

TEST_F(LoopbackTest, DistantVoicesCountAsQuieterWhenStealing) {
  const auto clip = tone(1.0f);
  // Its stored gain of 1 is the highest in the pool until the last play, so a choice made on gain
  // alone would take one of the 0.3 voices instead.
  const VoiceId far = device_->play(clip, {.spatial = true, .position = {0, 0, 100}});
  for (int i = 1; i < AudioDevice::kMaxVoices; ++i) device_->play(clip, {.gain = 0.3f});
  device_->play(clip);
  EXPECT_FALSE(device_->isPlaying(far)) << "gain 1 at 100 m is quieter than gain 0.3 at the listener";
}

TEST_F(LoopbackTest, LoopsAreNeverStolen) {
  DiagCapture diag;
  const auto clip = tone(1.0f);
  std::vector<VoiceId> loops;
  for (int i = 0; i < AudioDevice::kMaxVoices; ++i) loops.push_back(device_->play(clip, {.loop = true}));
  // With loops in each place there is nothing to steal, so play returns an empty id and the new
  // sound is dropped.
  EXPECT_FALSE(device_->play(clip));
  EXPECT_FALSE(device_->play(clip));
  for (VoiceId v : loops) EXPECT_TRUE(device_->isPlaying(v));
  EXPECT_EQ(diag.lines.size(), 1u) << "the full pool is reported once, not on every play";
}

TEST_F(LoopbackTest, PlayLogRecordsClampedRequests) {
  struct Case {
    VoiceParams params;
    float gain, pitch;
  };
  // Gain is held to 0..1 and pitch to 0.01..4, and the log keeps the values after clamping. Gain 3
  // with pitch 10 is logged as 1 and 4, gain -1 with pitch 0 as 0 and 0.01.
  const Case cases[] = {
      {{.gain = 0.5f, .pitch = 0.5f}, 0.5f, 0.5f},
      {{.gain = 3.0f, .pitch = 10.0f}, 1.0f, 4.0f},
      {{.gain = -1.0f, .pitch = 0.0f}, 0.0f, 0.01f},
      {{.gain = 0.8f, .pitch = 1.0f, .loop = true}, 0.8f, 1.0f},
  };
  const auto clip = synthClip("shot_rifle0");
  ASSERT_TRUE(clip);
  for (const Case& c : cases) device_->play(clip, c.params);
  ASSERT_EQ(device_->playLog().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const PlayRecord& r = device_->playLog()[i];
    EXPECT_EQ(r.clip, "shot_rifle0");
    EXPECT_FLOAT_EQ(r.gain, cases[i].gain);
    EXPECT_FLOAT_EQ(r.pitch, cases[i].pitch);
    EXPECT_EQ(r.loop, cases[i].params.loop);
  }
  device_->play(nullptr);
  EXPECT_EQ(device_->playLog().size(), std::size(cases)) << "a missing clip is skipped, not logged";
  device_->clearPlayLog();
  EXPECT_TRUE(device_->playLog().empty());
}

TEST_F(LoopbackTest, PlayLogStaysSmall) {
  const auto clip = tone(0.01f);
  // Ten plays more than the limit force the log to drop records.
  for (std::size_t i = 0; i < AudioDevice::kPlayLogLimit + 10; ++i) device_->play(clip, {.gain = 0.0f});
  EXPECT_LE(device_->playLog().size(), AudioDevice::kPlayLogLimit);
  // Trimming may drop many records at once, but more than a quarter of the limit has to remain.
  EXPECT_GT(device_->playLog().size(), AudioDevice::kPlayLogLimit / 4);
}

TEST_F(LoopbackTest, CatalogueClipsMix) {
  const VoiceId v = device_->play(synthClip("music_level"), {.gain = 0.8f, .loop = true});
  device_->render(4410);
  EXPECT_GT(rms(renderSeconds(0.5)).both(), 0.02f);
  EXPECT_TRUE(device_->isPlaying(v));
}

TEST_F(LoopbackTest, BadValuesAreRepairedWithALine) {
  DiagCapture diag;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three bad values give three lines, and each has its own replacement: gain falls to 0 so the
  // voice is silent, pitch to the normal 1, and the whole position to the origin, not just the bad
  // coordinate.
  const VoiceId v = device_->play(tone(1.0f), {.gain = nan, .pitch = nan, .spatial = true, .position = {nan, 0, 0}});
  EXPECT_EQ(diag.lines.size(), 3u);
  EXPECT_EQ(device_->params(v).gain, 0.0f);
  EXPECT_EQ(device_->params(v).pitch, 1.0f);
  EXPECT_EQ(device_->params(v).position, glm::vec3(0.0f));

  diag.lines.clear();
  device_->setPosition(v, {0, nan, 0});
  EXPECT_EQ(device_->params(v).position, glm::vec3(0.0f));
  // With forward and up on one line their cross product is zero. That leaves no right-hand
  // direction to pan by, so the orientation is refused.
  device_->setListener({0, 0, 0}, {0, 1, 0}, {0, 2, 0});  // forward parallel to up
  EXPECT_EQ(diag.lines.size(), 2u);

  // An empty clip gets no voice but is still logged, whereas a null clip is not logged at all.
  const auto empty = std::make_shared<const AudioClip>("empty", std::vector<float>{});
  EXPECT_FALSE(device_->play(empty));
  EXPECT_EQ(device_->playLog().back().clip, "empty");

  // The rejected orientation left the default in place: +X is still on the right.
  const VoiceId right = device_->play(tone(1.0f), {.spatial = true, .position = {3, 0, 0}});
  // The first voice is still playing, but its gain was repaired to 0, so the block below measures
  // the new voice only.
  device_->render(882);
  const Stereo s = rms(renderSeconds(0.1));
  EXPECT_GT(s.right, 1.5f * s.left);
  device_->stop(right);
}

TEST(AudioDeviceKinds, SeveralLoopbackDevicesMixIndependently) {
  auto a = AudioDevice::openLoopback();
  auto b = AudioDevice::openLoopback();
  ASSERT_TRUE(a && b);
  a->play(tone(1.0f));
  // Nothing is played on b, so any sound in its mix would have come from a. In the same way, a
  // must keep its own listener gain of 1.
  b->setListenerGain(0.5f);
  EXPECT_GT(rms(a->render(4410)).both(), 0.05f);
  EXPECT_LT(peak(b->render(4410)), 1e-6f);
  EXPECT_FLOAT_EQ(a->listenerGain(), 1.0f);
}

// A headless run hears nothing, so its device mixes nothing; but a sound must end on the same frame as the mixer
// would end it, or a run plays differently with and without a mix. One script of plays, pitch changes (the game
// sets pitch to the time scale), pauses, loops switched off and voice stealing, on both devices, frame by frame.
TEST(AudioDeviceKinds, SilentDeviceKeepsTheLoopbackMixersTime) {
  auto mixed = AudioDevice::openLoopback(kRate);
  auto silent = AudioDevice::openSilent(kRate);
  ASSERT_TRUE(mixed && silent);
  EXPECT_EQ(silent->kind(), AudioDevice::Kind::Silent);
  std::vector<std::shared_ptr<const AudioClip>> clips;
  // The shortest clip lasts less than one 1/60 s step at normal pitch, so it ends part-way through
  // a step. The longest runs over many steps and meets more of the pitch changes and pauses.
  for (float seconds : {0.013f, 0.05f, 0.21f, 0.5f, 1.3f}) clips.push_back(tone(seconds));
  // An odd-rate clip steps by a ratio of the two rates.
  clips.push_back(std::make_shared<const AudioClip>("low", std::vector<float>(5003, 0.1f), 22050));
  std::vector<std::pair<VoiceId, VoiceId>> voices;
  const float frame = 1.0f / 60;
  for (int f = 0; f < 600; ++f) {
    if (f % 7 == 0 || (f > 100 && f < 110)) {  // a burst of plays steals voices
      const auto& clip = clips[static_cast<std::size_t>(f) % clips.size()];
      // Different gains give the stealing something to compare. Of the frames that start a voice
      // only 0 and 350 are multiples of 50, so those two start loops; both come before frame 400,
      // where looping is switched off.
      const VoiceParams p{.gain = 0.1f + 0.01f * static_cast<float>(f % 50),
                          .pitch = f % 3 == 0 ? 1.0f : 0.22f + 0.37f * static_cast<float>(f % 9),
                          .loop = f % 50 == 0};
      voices.emplace_back(mixed->play(clip, p), silent->play(clip, p));
    }
    // Ids are never taken out of the list, so many of these calls reach voices that have ended or
    // been stolen. Both devices have to ignore them alike.
    for (std::size_t i = 0; i < voices.size(); ++i) {
      auto [m, s] = voices[i];
      // Adding the index spreads the changes out, so different voices change pitch on different
      // frames. The values run from 0.01 to 0.61.
      if ((f + i) % 11 == 0) {
        mixed->setPitch(m, 0.01f + 0.05f * static_cast<float>(f % 13));
        silent->setPitch(s, 0.01f + 0.05f * static_cast<float>(f % 13));
      }
      // A voice still alive is paused on one frame and resumed five frames later, which leaves
      // time for plays and steals to happen around paused voices.
      if ((f + i) % 17 == 0) {
        mixed->pause(m);
        silent->pause(s);
      } else if ((f + i) % 17 == 5) {
        mixed->resume(m);
        silent->resume(s);
      }
      if (f == 400) {
        mixed->setLoop(m, false);
        silent->setLoop(s, false);
      }
    }
    // Both devices get the same calls in the same order and then the same step. Any difference
    // found below is therefore one of timekeeping, not of input.
    mixed->advance(frame);
    silent->advance(frame);
    ASSERT_EQ(mixed->activeVoices(), silent->activeVoices()) << "frame " << f;
    for (std::size_t i = 0; i < voices.size(); ++i) {
      auto [m, s] = voices[i];
      ASSERT_EQ(mixed->isPlaying(m), silent->isPlaying(s)) << "voice " << i << ", frame " << f;
      ASSERT_EQ(mixed->isPaused(m), silent->isPaused(s)) << "voice " << i << ", frame " << f;
      ASSERT_NEAR(mixed->playbackSeconds(m), silent->playbackSeconds(s), 1e-6f) << "voice " << i << ", frame " << f;
    }
  }
  EXPECT_TRUE(silent->render(100).empty()) << "nothing to hear";
  EXPECT_EQ(silent->playLog().size(), mixed->playLog().size());
}

TEST(AudioDeviceKinds, NullDeviceAcceptsEverythingAndLogsPlays) {
  auto device = AudioDevice::openNull();
  ASSERT_TRUE(device);
  EXPECT_EQ(device->kind(), AudioDevice::Kind::Null);
  // The null device has no voices to hand out, so the id is empty, but the request is logged as on
  // the other kinds.
  const VoiceId v = device->play(tone(0.5f, "beep"), {.gain = 0.7f, .pitch = 0.5f});
  EXPECT_FALSE(v);
  ASSERT_EQ(device->playLog().size(), 1u);
  EXPECT_EQ(device->playLog()[0].clip, "beep");
  EXPECT_FLOAT_EQ(device->playLog()[0].gain, 0.7f);
  // The calls from here to advance use that empty id or act on the whole device. None may fail, so
  // game code can run without checking for sound.
  device->setGain(v, 0.2f);
  device->setPitch(v, 2.0f);
  device->setLoop(v, true);
  device->setSpatial(v, true);
  device->setPosition(v, {1, 2, 3});
  device->pause(v);
  device->resume(v);
  device->stop(v);
  device->stopAll();
  device->setListener({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  device->setListenerGain(0.0f);
  device->advance(1.0);
  EXPECT_FALSE(device->isPlaying(v));
  EXPECT_TRUE(device->render(100).empty());
  EXPECT_EQ(device->activeVoices(), 0);
}

TEST(AudioDeviceKinds, OpeningForARunAlwaysGivesADevice) {
  DiagCapture diag;  // no sound card on a CI machine is normal and reported
  auto headless = AudioDevice::openForRun(true);
  ASSERT_TRUE(headless);
  EXPECT_EQ(headless->kind(), AudioDevice::Kind::Silent) << "nobody hears a headless run";
  auto heard = AudioDevice::openForRun(true, true);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->kind(), AudioDevice::Kind::Loopback) << "unless a test asks to listen";
  // The machine decides between a real output and the null device, so both are accepted. What must
  // not happen is a loopback device, which nobody would hear.
  auto windowed = AudioDevice::openForRun(false);
  ASSERT_TRUE(windowed);
  EXPECT_NE(windowed->kind(), AudioDevice::Kind::Loopback);
  if (windowed->kind() == AudioDevice::Kind::Null) {
    // Exactly one line for all three openings: falling back to the null device is reported, and
    // the two headless openings said nothing.
    EXPECT_EQ(diag.lines.size(), 1u);
  }
}

TEST(AudioDeviceKinds, RealDeviceRenderIsANoOp) {
  DiagCapture diag;
  auto device = AudioDevice::openDefault();
  // Unlike openForRun, openDefault returns null when there is no sound output, with one line to
  // report it. The skip ends the test here, before the pointer is used.
  if (!device) {
    EXPECT_EQ(diag.lines.size(), 1u);
    GTEST_SKIP() << "no sound output device on this machine";
  }
  EXPECT_EQ(device->kind(), AudioDevice::Kind::Output);
  // The mix goes to the sound hardware, so there is no block to hand back.
  EXPECT_TRUE(device->render(256).empty());
}

}  // namespace
}  // namespace sniper
