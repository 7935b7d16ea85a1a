// Every sound and picture of the game through the disk cache: what is read back is exactly what the recipe or
// painter makes, and each asset's output matches the fingerprint recorded for its version, so that a change to a
// recipe cannot ship without the version bump that makes players' caches make it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/audio/synth.hpp"
#include "platform/core/asset_catalogue.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper {
namespace {

// Makes each sound and picture by name, passes it through the disk cache and compares the results
// byte by byte, then checks its checksum and version against a recorded table. The fixture points
// the shared catalogue at a temporary folder, and check() does the work for one asset. Mismatches
// are collected as ready table lines and printed together when the test ends, so one run shows
// them all.
struct Fingerprint {
  std::uint32_t version;
  std::uint64_t checksum;  // assetChecksum() of the samples' or pixels' bytes
};

// Update a line here together with the version in src/game/assets/sound_catalogue.cpp or texture_catalogue.cpp;
// a failing run prints the lines as they should now read.
const std::map<std::string, Fingerprint, std::less<>> kFingerprints = {
    {"blood_overlay", {1, 0x9f60c5a97c1ec962ull}},
    {"bolt_end", {1, 0x101d39cb6ee74698ull}},
    {"bolt_start", {1, 0x238ea931ad726c74ull}},
    {"brick", {1, 0xab4adfd9d7ccaf10ull}},
    {"button", {1, 0x6e4a4685e7c7ad65ull}},
    {"button_pressed", {1, 0xca26f8129f6d9cceull}},
    {"car_engine_loop", {1, 0xb39494389763092bull}},
    {"case_bounce0", {1, 0xf1fed6cb83168172ull}},
    {"case_bounce1", {1, 0x8e9c696d8a65742full}},
    {"case_bounce2", {1, 0x2f355f4bdfd9c2eull}},
    {"city_loop", {1, 0x687359be3a4fa4f7ull}},
    {"click", {1, 0x1826f0785a135fafull}},
    {"coin", {1, 0x9d2b1de28e25a9d0ull}},
    {"concrete", {1, 0xd7b7a8603be5dee8ull}},
    {"crosshair", {1, 0x2ba8bd4a01c9e8dull}},
    {"cry_female", {1, 0x4f7ab2dcb8213dceull}},
    {"cry_male", {1, 0xed393caf684fbe7dull}},
    {"dial_zoom0", {1, 0xcf6961643c995e23ull}},
    {"dial_zoom1", {1, 0x33963d66c0da9a17ull}},
    {"dial_zoom2", {1, 0x38ffa951775c2951ull}},
    {"drone_loop", {1, 0x28c3706b95e01816ull}},
    {"dry_fire", {1, 0xd791fc2b2559ab89ull}},
    {"error", {1, 0x54fb6733699f78e0ull}},
    {"explosion", {1, 0xae3846592ff5c183ull}},
    {"grass", {1, 0x22e7fa70ed3ce2dull}},
    {"ground_asphalt", {1, 0xfd1895afd008f3ull}},
    {"heartbeat", {1, 0x3c7a0509a4e09bc8ull}},
    {"helicopter_loop", {1, 0x35649095b6b9a97bull}},
    {"icon_auto", {1, 0x672237565c19ca30ull}},
    {"icon_cash", {1, 0x410dcb3200db6183ull}},
    {"icon_coin", {1, 0x6a07f2f3504ce221ull}},
    {"icon_fire", {1, 0xcc6c55541de30b31ull}},
    {"icon_lock", {1, 0xcd3006c60cdf6d54ull}},
    {"icon_manual", {1, 0x98004129f12da66aull}},
    {"icon_menu", {1, 0xb95db7d37cc83a8aull}},
    {"icon_music", {1, 0x68e6272f400fc303ull}},
    {"icon_next", {1, 0xf124f5c48646413dull}},
    {"icon_pause", {1, 0xb581ec8a7da0754aull}},
    {"icon_play", {1, 0x1ea80c5a99f90c08ull}},
    {"icon_restart", {1, 0x3dfc3e86c4a0bac2ull}},
    {"icon_sound", {1, 0xc0731f2a71ee0901ull}},
    {"icon_switch", {1, 0x476714a72a177ad6ull}},
    {"icon_zoom", {1, 0x3a8a8034cbe1fd81ull}},
    {"impact_flesh", {1, 0x46ab5847569e2bcfull}},
    {"impact_glass", {1, 0x365afba5f11db3c3ull}},
    {"impact_hard", {1, 0xa8ed90aaf05b9fa5ull}},
    {"level_complete", {1, 0x667836fc8bb6802aull}},
    {"level_failed", {1, 0x6d600f608fb24f5eull}},
    {"lock_ring", {1, 0x3ec642dac479cc3aull}},
    {"marker", {1, 0xc28ac2c66b801e9bull}},
    {"music_level", {1, 0x14836e51d5c540a8ull}},
    {"music_menu", {1, 0x4f312a8089fed2a3ull}},
    {"noise", {1, 0xd260ca28080fb192ull}},
    {"pad_bg", {1, 0xbef8bc8600d96becull}},
    {"pad_knob", {1, 0x105802910a0e55a9ull}},
    {"panel", {2, 0xb28c25d566171101ull}},
    {"ramp_fire", {1, 0x657322ad4a96b289ull}},
    {"reload_end", {1, 0x2ef954048fc69e1cull}},
    {"reload_start", {1, 0x9392c82e1bbeb7eaull}},
    {"rocket_launch", {1, 0x4ec003363e0f04ebull}},
    {"scope", {1, 0x95f9458cfed6571aull}},
    {"scream", {1, 0x7e4df21947eb4f64ull}},
    {"shot_rifle0", {1, 0x21ac7c11e3564c74ull}},
    {"shot_rifle1", {1, 0xd410dfff6e65a3fdull}},
    {"shot_rifle2", {1, 0xc96b17968fa2cc71ull}},
    {"shot_rifle3", {1, 0xde58435010f587e3ull}},
    {"shot_rifle4", {1, 0x1bfecd294590dc2dull}},
    {"shot_rifle5", {1, 0xe92bdcccd9775da7ull}},
    {"siren_loop", {1, 0xc502ec8cb3a2604bull}},
    {"soft_spot", {1, 0xafc4876b9cb6bee7ull}},
    {"typing", {1, 0x8b6ba7cf4bd7f5b0ull}},
    {"whoosh", {1, 0x518763dd6c7299cbull}},
    {"window_grid", {1, 0xee42d106bd7db744ull}},
    {"zoom", {1, 0x377227063e3a3e1dull}},
};

// A view of the clip's own memory, not a copy, so the clip must outlive the span. Working on raw
// bytes makes the comparisons exact, with no tolerance for rounding.
std::span<const std::uint8_t> bytesOf(const AudioClip& c) {
  return {reinterpret_cast<const std::uint8_t*>(c.samples().data()), c.samples().size_bytes()};
}
// Four bytes a pixel. Widening the width first makes the whole product a size_t, not an int. Like
// the one above, the span only borrows the image's memory.
std::span<const std::uint8_t> bytesOf(const render::Image& img) {
  return {img.data(), static_cast<std::size_t>(img.width()) * img.height() * 4};
}

// The catalogue is shared by the whole process, so each test redirects it and puts it back. The
// process id in the folder's name keeps test programs that run at the same time apart, and
// removing the folder after each test lets the next begin with an empty cache.
class CachedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("sniper-game-assets-" + std::to_string(::getpid()));
    AssetCatalogue::shared().setCacheFolder(dir_);
  }
  void TearDown() override {
    // The catalogue lets go of the folder before it is deleted, so that it is not left pointing at
    // a missing one.
    AssetCatalogue::shared().setCacheFolder({});
    std::filesystem::remove_all(dir_);
    if (!stale_.str().empty()) ADD_FAILURE() << "fingerprints as they should now read:\n" << stale_.str();
  }

  // Made fresh, stored, read back: the same bytes; and the fingerprint of its version.
  template <typename T>
  void check(int kind, const std::string& name, const std::string& catalogueFile) {
    // The casts below are not checked at run time, so T must be the type that this kind of asset
    // really has, as in the two tests at the end.
    SCOPED_TRACE(name);
    AssetCatalogue& c = AssetCatalogue::shared();
    const auto made = std::static_pointer_cast<const T>(c.generate(kind, name));
    const auto stored = std::static_pointer_cast<const T>(c.load(kind, name));  // the entry's first load: makes it
    const auto read = std::static_pointer_cast<const T>(c.load(kind, name));    // and this one reads the file
    // A failed ASSERT leaves only check(), so the caller's loop goes on to the next asset; this
    // one then adds no line to the list.
    ASSERT_TRUE(made && stored && read);
    const auto a = bytesOf(*made), b = bytesOf(*read);
    // The sizes are compared first, so memcmp cannot read past the end of the shorter one.
    EXPECT_TRUE(a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0) << "changed by the cache";
    // made and stored come from two separate runs of the recipe, so a recipe that depends on the
    // clock or on leftover random state fails here.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), bytesOf(*stored).begin(), bytesOf(*stored).end())) << "not repeatable";

    // The cast keeps the low 32 bits of the key, which are compared with the version in the table.
    const std::uint32_t version = static_cast<std::uint32_t>(c.keyOf(kind, name));
    const std::uint64_t sum = assetChecksum(a);
    const auto it = kFingerprints.find(name);
    // Both values must match. A raised version therefore fails even when the bytes are unchanged,
    // until its line in the table is updated too.
    if (it != kFingerprints.end() && it->second.checksum == sum && it->second.version == version) return;
    // Same version but different bytes: the recipe changed without a bump. Otherwise the name is
    // new or its version has moved on; with "panel" recorded at 2, a catalogue at 3 ends in the
    // second message.
    if (it != kFingerprints.end() && it->second.version == version) {
      ADD_FAILURE() << "'" << name << "' now comes out differently: raise its version in " << catalogueFile;
    } else {
      ADD_FAILURE() << "no fingerprint for '" << name << "' at version " << version;
    }
    // Shows the version as it is now, so after raising one, run again to get the line to paste.
    // std::hex stays in force on a stream, so std::dec is needed or a later version 10 would print
    // as a. Leading zeros are dropped, which is why some checksums in the table are shorter.
    stale_ << "    {\"" << name << "\", {" << version << ", 0x" << std::hex << sum << std::dec << "ull}},\n";
  }

  std::filesystem::path dir_;
  // GoogleTest builds a new fixture for each test, so sounds and pictures are reported in separate
  // lists.
  std::ostringstream stale_;
};

TEST_F(CachedAssets, EverySoundComesBackExactlyAndMatchesItsFingerprint) {
  // The names come from the synth itself and not from the table, so a newly added sound fails
  // until it has a fingerprint.
  for (std::string_view name : synthClipNames()) {
    check<AudioClip>(synthClipKind(), std::string(name), "src/game/assets/sound_catalogue.cpp");
  }
}

TEST_F(CachedAssets, EveryPictureComesBackExactlyAndMatchesItsFingerprint) {
  for (std::string_view name : render::proceduralTextureNames()) {
    check<render::Image>(render::proceduralTextureKind(), std::string(name), "src/game/assets/texture_catalogue.cpp");
  }
}

}  // namespace
}  // namespace sniper
