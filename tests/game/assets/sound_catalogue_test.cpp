// The game's sound catalogue: every asset name the content may use exists, sounds (finite, in range, not silent, of
// a sensible length), one-shots start and end at rest, loops meet themselves without a click, output is
// repeatable, and the rifle shots really get heavier with their number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/synth.hpp"

namespace sniper {
namespace {

// Holds the synthesised clips to one hand-written table of names and length windows. The
// catalogue's own name list must match that table exactly, so later tests can walk either one and
// still cover the same clips. Small helpers boil a clip's samples down to one number, such as
// loudness, a percentile or a share of energy, and the tests compare it with a limit or with a
// neighbouring clip. Looping clips have a second list, because they are judged at the seam while
// one-shots are judged at their two ends.
struct Expected {
  float minSeconds, maxSeconds;
};

// Every name the game's content refers to, with a generous length window.
const std::map<std::string, Expected, std::less<>>& expectedClips() {
  static const std::map<std::string, Expected, std::less<>> table{
      {"shot_rifle0", {0.5f, 3.0f}},
      {"shot_rifle1", {0.5f, 3.0f}},
      {"shot_rifle2", {0.5f, 3.0f}},
      {"shot_rifle3", {0.5f, 3.0f}},
      {"shot_rifle4", {0.5f, 3.0f}},
      {"shot_rifle5", {0.5f, 3.0f}},
      {"bolt_start", {0.2f, 0.8f}},
      {"bolt_end", {0.2f, 0.8f}},
      {"reload_start", {0.3f, 1.0f}},
      {"reload_end", {0.4f, 1.2f}},
      {"case_bounce0", {0.3f, 1.0f}},
      {"case_bounce1", {0.3f, 1.0f}},
      {"case_bounce2", {0.3f, 1.0f}},
      {"dry_fire", {0.08f, 0.4f}},
      {"zoom", {0.08f, 0.4f}},
      {"click", {0.03f, 0.15f}},
      {"error", {0.15f, 0.6f}},
      {"typing", {0.04f, 0.2f}},
      {"whoosh", {0.8f, 2.5f}},
      {"impact_flesh", {0.15f, 0.6f}},
      {"impact_hard", {0.3f, 1.2f}},
      {"impact_glass", {0.5f, 2.0f}},
      {"explosion", {2.0f, 5.0f}},
      {"rocket_launch", {1.5f, 4.0f}},
      {"cry_male", {0.6f, 2.0f}},
      {"cry_female", {0.6f, 2.0f}},
      {"scream", {0.8f, 2.5f}},
      {"heartbeat", {0.6f, 1.5f}},
      {"level_complete", {1.0f, 4.0f}},
      {"level_failed", {1.5f, 5.0f}},
      {"music_menu", {20.0f, 40.0f}},
      {"music_level", {20.0f, 40.0f}},
      {"city_loop", {5.0f, 30.0f}},
      {"helicopter_loop", {1.0f, 10.0f}},
      {"car_engine_loop", {1.0f, 10.0f}},
      {"siren_loop", {2.0f, 12.0f}},
      {"drone_loop", {1.0f, 10.0f}},
      {"coin", {0.2f, 1.0f}},
  };
  return table;
}

// Written out by hand instead of being asked of synthClipLoops, so the marking test has something
// independent to compare with. A new loop has to be added here as well as to the table above.
std::vector<std::string_view> loopNames() {
  return {"typing",          "heartbeat",       "music_menu", "music_level", "city_loop",
          "helicopter_loop", "car_engine_loop", "siren_loop", "drone_loop"};
}

float rms(std::span<const float> s) {
  // Summed in double: a 40 s clip at 44100 Hz has about 1.8 million samples, and a float total
  // would start to lose the small squares.
  double sum = 0.0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Takes its values by copy because nth_element reorders them. The index is cut down to a whole
// number: 200 values with p = 0.99 give 197.01, so element 197 in sorted order. The values must
// not be empty, or size() - 1 wraps round.
float percentile(std::vector<float> values, double p) {
  const auto k = values.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), k, values.end());
  return *k;
}

TEST(SynthCatalogue, HoldsExactlyTheExpectedNames) {
  const auto names = synthClipNames();
  std::vector<std::string> listed(names.begin(), names.end());
  std::vector<std::string> expected;
  for (const auto& [name, e] : expectedClips()) expected.push_back(name);
  // Only this side needs sorting, since the other was filled from a map and is already in order.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, expected);
  EXPECT_TRUE(std::adjacent_find(listed.begin(), listed.end()) == listed.end()) << "duplicate name";
}

TEST(SynthCatalogue, EveryClipIsAudibleFiniteInRangeAndOfItsLength) {
  for (const auto& [name, expected] : expectedClips()) {
    SCOPED_TRACE(name);
    const auto clip = synthClip(name);
    // The lines below dereference the clip, so a missing one has to stop the test here; the names
    // after it are then not checked.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GE(clip->lengthSeconds(), expected.minSeconds);
    EXPECT_LE(clip->lengthSeconds(), expected.maxSeconds);
    float peak = 0.0f;
    bool finite = true;
    for (float s : clip->samples()) {
      // Tracked apart from the peak, because std::max keeps the old peak when the new sample is
      // NaN and the range checks would not notice it.
      finite = finite && std::isfinite(s);
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_TRUE(finite);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f) << "too quiet";
    EXPECT_GT(rms(clip->samples()), 0.01f) << "almost silent";
  }
}

TEST(SynthCatalogue, OneShotsStartAndEndAtRest) {
  // A clip that starts or stops on a large sample clicks every time it plays.
  for (std::string_view name : synthClipNames()) {
    if (synthClipLoops(name)) continue;
    SCOPED_TRACE(std::string(name));
    const auto s = synthClip(name)->samples();
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
  }
}

TEST(SynthCatalogue, LoopsAreMarkedAndMeetThemselvesWithoutAClick) {
  std::vector<std::string_view> marked;
  for (std::string_view name : synthClipNames()) {
    if (synthClipLoops(name)) marked.push_back(name);
  }
  auto expected = loopNames();
  std::sort(marked.begin(), marked.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(marked, expected);

  for (std::string_view name : loopNames()) {
    SCOPED_TRACE(std::string(name));
    const auto s = synthClip(name)->samples();
    const std::size_t n = s.size();
    ASSERT_GT(n, 4u);
    // The step and the change of slope across the seam must look like any other pair of neighbouring samples.
    std::vector<float> steps, bends;
    // Both lists are filled from the inside of the clip only, so the seam never helps to set its
    // own limit. The bend is the second difference: samples 0.1, 0.2, 0.4 give a step of 0.1 and a
    // bend of 0.1.
    for (std::size_t i = 1; i + 1 < n; ++i) {
      steps.push_back(std::abs(s[i] - s[i - 1]));
      bends.push_back(std::abs(s[i + 1] - 2.0f * s[i] + s[i - 1]));
    }
    // The 99th percentile keeps a few sharp attacks inside the clip from excusing a jump at the
    // seam. The floor of 0.001 keeps a mostly quiet clip from getting a limit near zero.
    const float stepLimit = std::max(1e-3f, percentile(steps, 0.99));
    const float bendLimit = std::max(1e-3f, percentile(bends, 0.99));
    EXPECT_LE(std::abs(s[0] - s[n - 1]), stepLimit);
    // Two bends span the seam, one centred on the last sample and one on the first, with s[0]
    // taken as the sample after s[n - 1].
    EXPECT_LE(std::abs(s[0] - 2.0f * s[n - 1] + s[n - 2]), bendLimit);
    EXPECT_LE(std::abs(s[1] - 2.0f * s[0] + s[n - 1]), bendLimit);
  }
}

TEST(SynthCatalogue, IsCachedAndDeterministic) {
  for (std::string_view name : synthClipNames()) {
    SCOPED_TRACE(std::string(name));
    const auto cached = synthClip(name);
    EXPECT_EQ(synthClip(name), cached) << "second request must share the first clip";
    const auto again = synthesizeClip(name);
    ASSERT_TRUE(again);
    // A different object shows that this clip was really made anew and did not come from the
    // cache, which gives the sample comparison below its meaning.
    EXPECT_NE(again, cached);
    // Must stop on a mismatch: the three-iterator std::equal reads as many samples from the cached
    // clip as the new one has.
    ASSERT_EQ(again->frames(), cached->frames());
    EXPECT_TRUE(std::equal(again->samples().begin(), again->samples().end(), cached->samples().begin()));
  }
}

TEST(SynthCatalogue, UnknownNamesGiveNothing) {
  EXPECT_EQ(synthClip("shot_rifle6"), nullptr);
  EXPECT_EQ(synthClip(""), nullptr);
  // Differs from a real name only in its capitals, so lookup has to be case-sensitive.
  EXPECT_EQ(synthesizeClip("Shot_Rifle0"), nullptr);
  EXPECT_FALSE(synthClipLoops("no_such_loop"));
}

// Share of the energy below 150 Hz, by a one-pole split that is plenty for comparing clips with each other.
float lowShare(std::span<const float> s) {
  // Comes to about 0.021, so the low-passed value moves roughly 2% of the way to each new sample.
  // The formula assumes 44100 Hz, which the length and range test checks for every clip.
  const float a = 1.0f - std::exp(-2.0f * 3.14159265f * 150.0f / 44100.0f);
  float lp = 0.0f;
  double low = 0.0, all = 0.0;
  for (float x : s) {
    lp += a * (x - lp);
    low += static_cast<double>(lp) * lp;
    all += static_cast<double>(x) * x;
  }
  // A silent clip gives 0 / 0, and the resulting NaN fails any greater-than check.
  return static_cast<float>(low / all);
}

float tailShare(std::span<const float> s, double afterSeconds) {
  // At 0.25 s this is sample 11025. A clip that ends sooner has a tail share of 0.
  const auto from = static_cast<std::size_t>(afterSeconds * 44100.0);
  double tail = 0.0, all = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    all += static_cast<double>(s[i]) * s[i];
    if (i >= from) tail += static_cast<double>(s[i]) * s[i];
  }
  return static_cast<float>(tail / all);
}

TEST(SynthCatalogue, RifleShotsGetDeeperLongerAndMoreEchoingWithTheirNumber) {
  std::vector<std::shared_ptr<const AudioClip>> shots;
  for (int i = 0; i < 6; ++i) shots.push_back(synthClip("shot_rifle" + std::to_string(i)));
  // Each shot is compared with the one just before it, so the order must rise strictly over all
  // five pairs; two equal neighbours fail.
  for (int i = 1; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& light = shots[static_cast<std::size_t>(i - 1)];
    const auto& heavy = shots[static_cast<std::size_t>(i)];
    EXPECT_GT(heavy->lengthSeconds(), light->lengthSeconds());
    EXPECT_GT(lowShare(heavy->samples()), lowShare(light->samples()));
    EXPECT_GT(tailShare(heavy->samples(), 0.25), tailShare(light->samples(), 0.25));
  }
}

}  // namespace
}  // namespace sniper
