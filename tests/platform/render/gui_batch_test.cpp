// GUI batch geometry: image placement and UVs, fill shapes, rotation about a pivot, clipping and batching.
#include "platform/render/gui_batch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sniper::render {
namespace {

// Checks the triangles and draw commands a GuiBatch builds, by reading them back without drawing
// anything. The fixture begins a 1280 by 720 batch before each test, and a test calls begin again
// where it needs an empty vertex list, since draws append to it. Two helpers reduce the vertices
// to numbers that don't depend on how a shape was cut up: a total area, taking three vertices in a
// row as one triangle and ignoring winding, and a mean position.
float area(const GuiBatch& b) {
  float a = 0.0f;
  const auto& v = b.vertices();
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

// The plain mean of the vertices, not weighted by area, so it tells which side a shape lies on. An
// empty batch would divide by zero, so draw something first.
glm::vec2 centroid(const GuiBatch& b) {
  glm::vec2 sum(0.0f);
  for (const auto& v : b.vertices()) sum += v.position;
  return sum / static_cast<float>(b.vertices().size());
}

class RenderGuiBatch : public ::testing::Test {
 protected:
  void SetUp() override { batch.begin({1280, 720}); }
  GuiBatch batch;
  std::shared_ptr<Texture> tex = Texture::solid({255, 255, 255, 255});
};

TEST_F(RenderGuiBatch, ImageCornersAndUvs) {
  // The uv rectangle is x, y, width, height: u runs from 0.25 to 0.75 and v from 0.5 to 1.
  batch.drawImage(tex, {100, 50, 200, 100}, {.uv = {0.25f, 0.5f, 0.5f, 0.5f}});
  ASSERT_EQ(batch.vertices().size(), 6u);
  for (const auto& v : batch.vertices()) {
    // Top of the rectangle (small y) shows the top of the uv rectangle (large v).
    EXPECT_FLOAT_EQ(v.uv.y, v.position.y == 50.0f ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(v.uv.x, v.position.x == 100.0f ? 0.25f : 0.75f);
  }
  EXPECT_FLOAT_EQ(area(batch), 200.0f * 100.0f);
}

TEST_F(RenderGuiBatch, FillAmountsCoverTheirShare) {
  const Rect r{0, 0, 100, 60};
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    // Radial fills sweep by angle, so only whole eighths (corner and edge-middle directions) are exact shares.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.875f, 1.0f, 1.7f}) {
      batch.begin({1280, 720});
      batch.drawImage(tex, r, {.fill = method, .fillAmount = amount});
      // 0.125 must cover 750 of the 6000 square pixels, and 1.7 is held to the full 6000.
      EXPECT_NEAR(area(batch), std::clamp(amount, 0.0f, 1.0f) * 6000.0f, 1.0f)
          << "method " << static_cast<int>(method) << " amount " << amount;
    }
  }
}

TEST_F(RenderGuiBatch, FillOriginsAndDirection) {
  const Rect r{0, 0, 100, 100};
  batch.drawImage(tex, r, {.fill = FillMethod::Horizontal, .fillAmount = 0.3f, .fillOrigin = FillOrigin::Right});
  // Filled from the right, 0.3 covers x from 70 to 100, with its middle at 85; from the left it
  // would be at 15.
  EXPECT_GT(centroid(batch).x, 70.0f);
  batch.begin({1280, 720});
  batch.drawImage(tex, r, {.fill = FillMethod::Vertical, .fillAmount = 0.3f, .fillOrigin = FillOrigin::Bottom});
  EXPECT_GT(centroid(batch).y, 70.0f) << "bottom is large y in GUI pixels";
  // From the bottom, clockwise on screen, the first quarter is the bottom-left quadrant.
  batch.begin({1280, 720});
  batch.drawImage(tex, r, {.fill = FillMethod::Radial360, .fillAmount = 0.25f, .fillOrigin = FillOrigin::Bottom});
  for (const auto& v : batch.vertices()) {
    EXPECT_LE(v.position.x, 50.001f);
    EXPECT_GE(v.position.y, 49.999f);
  }
  batch.begin({1280, 720});
  batch.drawImage(
      tex, r,
      {.fill = FillMethod::Radial360, .fillAmount = 0.25f, .fillOrigin = FillOrigin::Bottom, .fillClockwise = false});
  // Counter-clockwise from the bottom, the first quarter is the bottom-right one instead.
  EXPECT_GT(centroid(batch).x, 50.0f);
}

TEST_F(RenderGuiBatch, RotationTurnsClockwiseAboutThePivot) {
  const glm::mat3 m = GuiBatch::rotationAbout(90.0f, {100, 100});
  const glm::vec3 p = m * glm::vec3(110, 100, 1);
  EXPECT_NEAR(p.x, 100.0f, 1e-4f);
  EXPECT_NEAR(p.y, 110.0f, 1e-4f) << "right of the pivot turns to below it";

  // The bar's centre is the pivot, so a quarter turn swaps its 200 by 20 extents in place.
  batch.fillRect({0, 90, 200, 20}, {1, 0, 0, 1}, 90.0f, {100, 100});
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& v : batch.vertices()) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  EXPECT_NEAR(hi.x - lo.x, 20.0f, 1e-3f);
  EXPECT_NEAR(hi.y - lo.y, 200.0f, 1e-3f);

  // The batch transform composes with per-item rotation, as a rotated GUI does for a dial.
  batch.begin({1280, 720});
  batch.setTransform(GuiBatch::rotationAbout(45.0f, {0, 0}));
  batch.fillRect({10, 0, 1, 1}, {1, 1, 1, 1}, 45.0f, {0, 0});
  // Two turns of 45 degrees take the corner (10, 0) to (0, 10). This reads vertex 0, so it relies
  // on the rectangle's top-left corner being emitted first.
  EXPECT_NEAR(batch.vertices()[0].position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(batch.vertices()[0].position.y, 10.0f, 1e-4f);
}

TEST_F(RenderGuiBatch, CommandsMergeByTextureAndClip) {
  auto other = Texture::solid({0, 0, 0, 255});
  batch.drawImage(tex, {0, 0, 10, 10});
  batch.drawImage(tex, {20, 0, 10, 10});
  batch.drawImage(other, {40, 0, 10, 10});
  batch.pushClip({0, 0, 50, 50});
  batch.pushClip({25, 25, 100, 100});
  batch.drawImage(other, {40, 0, 10, 10});
  batch.popClip();
  batch.popClip();
  batch.fillRect({0, 0, 5, 5}, {1, 1, 1, 0});  // invisible: dropped
  ASSERT_EQ(batch.commands().size(), 3u);
  EXPECT_EQ(batch.commands()[0].vertexCount, 12u);
  // The clips span 0 to 50 and 25 to 125, which leaves 25 to 50.
  const Rect clip = batch.commands()[2].clip;
  EXPECT_FLOAT_EQ(clip.x, 25.0f);
  EXPECT_FLOAT_EQ(clip.width, 25.0f) << "nested clips intersect";
  // A negative width marks a command drawn with no clip, which keeps it distinct from an empty
  // intersection.
  EXPECT_LT(batch.commands()[0].clip.width, 0.0f);
}

}  // namespace
}  // namespace sniper::render
