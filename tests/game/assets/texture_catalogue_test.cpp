// The game's pictures: every name paints something real, the scope and crosshair have the shape the HUD relies on,
// and surfaces tile without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper::render {
namespace {

float alpha(const Image& img, int x, int y) { return img.pixel(x, y).a / 255.0f; }
float luma(glm::u8vec4 p) { return (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255.0f; }

// The pictures the game's scenes and HUD ask for by name.
constexpr std::string_view kRequired[] = {
    "crosshair",    "scope",         "pad_bg",      "pad_knob",       "dial_zoom0", "dial_zoom1",
    "dial_zoom2",   "blood_overlay", "button",      "button_pressed", "panel",      "icon_fire",
    "icon_zoom",    "icon_switch",   "icon_auto",   "icon_manual",    "icon_pause", "icon_play",
    "icon_restart", "icon_menu",     "icon_next",   "icon_lock",      "icon_coin",  "icon_cash",
    "icon_sound",   "icon_music",    "lock_ring",   "marker",         "ramp_fire",  "ground_asphalt",
    "concrete",     "brick",         "window_grid", "grass",          "noise",      "soft_spot"};

TEST(RenderProcedural, EveryNamePaintsAPicture) {
  EXPECT_EQ(proceduralTextureNames().size(), std::size(kRequired));
  int reports = 0;
  ScopedDiagSink sink([&](std::string_view, std::string_view) { ++reports; });
  for (std::string_view name : kRequired) {
    SCOPED_TRACE(std::string(name));
    const Image img = proceduralImage(name);
    ASSERT_FALSE(img.empty());
    EXPECT_GE(std::max(img.width(), img.height()), 128) << "crisp enough to scale";
    // Something is drawn: visible pixels whose colour or coverage varies.
    double sum = 0, sumSq = 0;
    int visible = 0;
    const int n = img.width() * img.height();
    for (int i = 0; i < n; ++i) {
      const glm::u8vec4 p = img.pixel(i % img.width(), i / img.width());
      const float v = luma(p) * 0.5f + p.a / 510.0f;
      sum += v;
      sumSq += v * v;
      if (p.a > 8) ++visible;
    }
    const double mean = sum / n;
    EXPECT_GT(visible, n / 100);
    EXPECT_GT(sumSq / n - mean * mean, 1e-5) << "not one flat colour";
  }
  EXPECT_EQ(reports, 0);
}

TEST(RenderProcedural, ScopeIsBlackAroundAClearLens) {
  const Image s = proceduralImage("scope");
  const int n = s.width();
  for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(n - 1, 0), glm::ivec2(0, n - 1), glm::ivec2(n - 1, n - 1)}) {
    const glm::u8vec4 p = s.pixel(corner.x, corner.y);
    EXPECT_EQ(p.a, 255);
    EXPECT_LT(luma(p), 0.05f);
  }
  // Inside the lens, off the cross hairs, the world shows through.
  for (glm::ivec2 off : {glm::ivec2(20, 20), glm::ivec2(-60, 35), glm::ivec2(45, -70)}) {
    EXPECT_LT(alpha(s, n / 2 + off.x, n / 2 + off.y), 0.1f);
  }
  // The cross hairs themselves are dark and opaque.
  EXPECT_GT(alpha(s, n / 2 + 100, n / 2), 0.8f);
  EXPECT_GT(alpha(s, n / 2, n / 2 - 100), 0.8f);
  // And the lens edge is black a little beyond the lens radius, in every direction.
  EXPECT_GT(alpha(s, n / 2 + n * 3 / 10, n / 2 + 10), 0.99f);
  EXPECT_GT(alpha(s, n / 2 + 10, n / 2 - n * 3 / 10), 0.99f);
}

TEST(RenderProcedural, CrosshairHasACentreGapAndWhiteArms) {
  const Image c = proceduralImage("crosshair");
  const int m = c.width() / 2;
  EXPECT_LT(alpha(c, m + 5, m), 0.05f) << "gap beside the centre dot";
  const glm::u8vec4 arm = c.pixel(m + 30, m);
  EXPECT_GT(arm.a, 240);
  EXPECT_GT(luma(arm), 0.95f);
  EXPECT_LT(alpha(c, 5, 5), 0.01f);
}

TEST(RenderProcedural, SurfacesTileWithoutASeam) {
  for (const char* name : {"ground_asphalt", "concrete", "brick", "window_grid", "grass", "noise"}) {
    SCOPED_TRACE(name);
    const Image img = proceduralImage(name);
    // The wrap from the last column to the first should look like any step between neighbouring columns.
    auto columnStep = [&](int a, int b) {
      double d = 0;
      for (int y = 0; y < img.height(); ++y) d += std::abs(luma(img.pixel(a, y)) - luma(img.pixel(b, y)));
      return d / img.height();
    };
    auto rowStep = [&](int a, int b) {
      double d = 0;
      for (int x = 0; x < img.width(); ++x) d += std::abs(luma(img.pixel(x, a)) - luma(img.pixel(x, b)));
      return d / img.width();
    };
    // Patterned surfaces have hard edges of their own (mortar, window frames); a seam is a step sharper than any.
    double widestCol = 0, widestRow = 0;
    for (int i = 0; i + 1 < img.width(); ++i) widestCol = std::max(widestCol, columnStep(i, i + 1));
    for (int i = 0; i + 1 < img.height(); ++i) widestRow = std::max(widestRow, rowStep(i, i + 1));
    EXPECT_LE(columnStep(img.width() - 1, 0), widestCol * 1.1 + 0.005);
    EXPECT_LE(rowStep(img.height() - 1, 0), widestRow * 1.1 + 0.005);
  }
}

}  // namespace
}  // namespace sniper::render
