// The registry of painted textures, on fixture painters: pictures by name with their wrap, cached textures, a
// checker and one line for an unknown name, pixels read back from the disk cache byte for byte, and bad paths for a
// PNG reported.
#include "platform/render/procedural_textures.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/asset_catalogue.hpp"
#include "platform/core/diag.hpp"

namespace sniper::render {
namespace {

// The four channels follow different formulas and the picture is wider than tall, so swapped
// channels or axes would fail a byte comparison. At the last pixel (63, 31) the values are 252,
// 248, 192 and 94, so nothing wraps.
Image gradient() {
  Image img(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) img.setPixel(x, y, glm::u8vec4(x * 4, y * 8, 255 - x, (x + y) % 256));
  }
  return img;
}

// Never reset, so the lazy painting test, which expects 0 and then 1, must be the first to use
// fixture_counted in the process.
int countedPaints = 0;

// The lambda registers the painters while this constant is initialised, before a test can look
// them up by name.
const bool kFixtures = [] {
  registerProceduralTexture("fixture_gradient", 1, TextureWrap::Clamp, gradient);
  registerProceduralTexture("fixture_counted", 1, TextureWrap::Repeat, [] {
    ++countedPaints;
    return Image(8, 4, {9, 9, 9, 255});
  });
  registerProceduralTexture("fixture_tile", 2, TextureWrap::Repeat, [] { return Image(8, 8, {1, 2, 3, 4}); });
  return true;
}();

// Sizes are compared first, so memcmp never reads past the smaller picture; each pixel is 4 bytes.
bool samePixels(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.width()) * a.height() * 4) == 0;
}

TEST(ProceduralTextures, PicturesByNameWithTheirWrap) {
  ASSERT_TRUE(kFixtures);
  EXPECT_TRUE(samePixels(proceduralImage("fixture_gradient"), gradient()));
  EXPECT_TRUE(samePixels(paintProceduralImage("fixture_gradient"), gradient()));
  const auto names = proceduralTextureNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "fixture_tile"), names.end());
  // A taken name is refused even with a higher number and another painter; the Repeat wrap checked
  // below shows the first registration stands.
  EXPECT_FALSE(registerProceduralTexture("fixture_tile", 3, TextureWrap::Clamp, gradient));

  const auto tile = proceduralTexture("fixture_tile");
  EXPECT_EQ(tile, proceduralTexture("fixture_tile")) << "cached";
  EXPECT_EQ(tile->settings().wrap, TextureWrap::Repeat);
  EXPECT_EQ(proceduralTexture("fixture_gradient")->settings().wrap, TextureWrap::Clamp);
  EXPECT_TRUE(paintProceduralImage("no_such_texture").empty());
}

TEST(ProceduralTextures, ATextureIsPaintedWhenFirstMeasuredOrDrawnAndAnUnknownOneReportsAtOnce) {
  ASSERT_TRUE(kFixtures);
  const auto counted = proceduralTexture("fixture_counted");
  EXPECT_EQ(countedPaints, 0) << "held, not yet used";
  // Asking for the width runs the painter; the height and pixel reads reuse that picture, so the
  // count stops at 1.
  EXPECT_EQ(counted->width(), 8);
  EXPECT_EQ(counted->height(), 4);
  EXPECT_EQ(counted->image().pixel(0, 0), glm::u8vec4(9, 9, 9, 255));
  EXPECT_EQ(countedPaints, 1);

  // Pixels replaced before first use are never painted over.
  auto replaced = Texture::fromSource([] { return Image(2, 2); });
  replaced->update(Image(3, 1));
  EXPECT_EQ(replaced->width(), 3);

  int reports = 0;
  ScopedDiagSink sink([&](std::string_view, std::string_view) { ++reports; });
  // The report comes from the lookup itself, before the width is asked for.
  const auto unknown = proceduralTexture("no_such_lazy_texture");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(unknown->width(), 64);
}

TEST(ProceduralTextures, PixelsComeBackFromTheDiskCacheByteForByte) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("sniper-texture-cache-" + std::to_string(::getpid()));
  AssetCatalogue& catalogue = AssetCatalogue::shared();
  catalogue.setCacheFolder(dir);
  const auto made = std::static_pointer_cast<const Image>(catalogue.load(proceduralTextureKind(), "fixture_gradient"));
  const auto read = std::static_pointer_cast<const Image>(catalogue.load(proceduralTextureKind(), "fixture_gradient"));
  // The catalogue is shared by the whole process, so the folder is unset before it is deleted and
  // before an ASSERT can leave the test early.
  catalogue.setCacheFolder({});
  EXPECT_TRUE(std::filesystem::exists(dir / "textures" / "fixture_gradient.asset"));
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(made && read);
  // Different pointers show that the second load built a new image instead of handing back the
  // first.
  EXPECT_NE(made, read);
  EXPECT_TRUE(samePixels(*read, *made));
}

TEST(ProceduralTextures, UnknownNamesAndUnwritablePathsAreReported) {
  int reports = 0;
  ScopedDiagSink sink([&](std::string_view, std::string_view) { ++reports; });
  const Image fallback = proceduralImage("no_such_texture");
  EXPECT_EQ(fallback.width(), 64);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(fallback.writePng("/nonexistent-dir/x.png"));
  EXPECT_EQ(reports, 2);
  // On Linux /dev/full opens normally but fails writes for lack of space, so this failure appears
  // only after the open, unlike the missing folder above.
  EXPECT_FALSE(fallback.writePng("/dev/full")) << "a full disk is not a written picture";
  EXPECT_EQ(reports, 3);
  const std::string ok = (std::filesystem::temp_directory_path() / "render_checker.png").string();
  EXPECT_TRUE(fallback.writePng(ok));
  EXPECT_GT(std::filesystem::file_size(ok), 0u);
  std::filesystem::remove(ok);
}

}  // namespace
}  // namespace sniper::render
