// The registry of synthesised sounds, on fixture recipes: clips by name, shared after the first request, made afresh
// on demand with the same samples, and read back from the disk cache bit for bit.
#include "platform/audio/synth.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/core/asset_catalogue.hpp"

namespace sniper {
namespace {

// Values a careless store would change: signed zero, the smallest subnormal, the ends of the range.
std::vector<float> awkward() {
  return {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), -1.0f, 1.0f, 0.1f, -0.333333f, 1e-30f};
}

// A namespace-scope initialiser runs the registrations before main starts the tests. The lambda is
// there because calls need an initialiser to run in, and the first test checks the constant.
const bool kFixtures = [] {
  registerSynthClip("fixture_awkward", 1, false, awkward);
  registerSynthClip("fixture_loop", 3, true, [] { return std::vector<float>(4410, 0.25f); });
  return true;
}();

// Compares bytes because == treats 0.0 and -0.0 as equal. The sizes are compared first so that
// memcmp stays inside both spans.
bool sameBits(std::span<const float> a, std::span<const float> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

TEST(SynthRegistry, ClipsByNameSharedAndRepeatable) {
  ASSERT_TRUE(kFixtures);
  const auto clip = synthClip("fixture_awkward");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "fixture_awkward");
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_TRUE(sameBits(clip->samples(), awkward()));
  EXPECT_EQ(synthClip("fixture_awkward"), clip) << "shared after the first request";
  // synthesizeClip goes past the shared copy: the result is another object with the same bits.
  const auto fresh = synthesizeClip("fixture_awkward");
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, clip);
  EXPECT_TRUE(sameBits(fresh->samples(), clip->samples()));

  EXPECT_TRUE(synthClipLoops("fixture_loop"));
  EXPECT_FALSE(synthClipLoops("fixture_awkward"));
  const auto names = synthClipNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "fixture_loop"), names.end());
  // The refused call asks for a clip that does not loop. The name still loops afterwards, so the
  // first registration was left untouched.
  EXPECT_FALSE(registerSynthClip("fixture_loop", 4, false, awkward)) << "a name is registered once";
  EXPECT_TRUE(synthClipLoops("fixture_loop"));

  EXPECT_EQ(synthClip("no_such_sound"), nullptr);
  EXPECT_EQ(synthClip(""), nullptr);
  // Names are matched with their case, so this one is unknown and gives null.
  EXPECT_EQ(synthesizeClip("Fixture_Loop"), nullptr);
  EXPECT_FALSE(synthClipLoops("no_such_sound"));
}

TEST(SynthRegistry, ClipsComeBackFromTheDiskCacheBitForBit) {
  const auto dir = std::filesystem::temp_directory_path() / ("sniper-synth-cache-" + std::to_string(::getpid()));
  AssetCatalogue& catalogue = AssetCatalogue::shared();
  catalogue.setCacheFolder(dir);
  // The folder is named after this process, so the first load finds no file, makes the clip and
  // stores it. The cast is unchecked and relies on this kind producing AudioClip objects.
  const auto made = std::static_pointer_cast<const AudioClip>(catalogue.load(synthClipKind(), "fixture_awkward"));
  const auto read = std::static_pointer_cast<const AudioClip>(catalogue.load(synthClipKind(), "fixture_awkward"));
  // The catalogue is shared by the whole process, so the cache folder is unset before the
  // assertions below, which could leave the test early. The folder is deleted ahead of them for
  // the same reason, but after the check that the file exists.
  catalogue.setCacheFolder({});
  EXPECT_TRUE(std::filesystem::exists(dir / "sounds" / "fixture_awkward.asset"));
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(made && read);
  EXPECT_NE(made, read) << "the second one was read from the file";
  EXPECT_EQ(read->name(), "fixture_awkward");
  EXPECT_EQ(read->sampleRate(), made->sampleRate());
  EXPECT_TRUE(sameBits(read->samples(), made->samples()));
}

}  // namespace
}  // namespace sniper
