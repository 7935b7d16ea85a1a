// Screen <-> world maths: a known projection, round trips over a table of cameras, rays, and agreement between the
// pure maths and the matrices the GL pass draws with.
#include "platform/render/camera_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace sniper::render {
namespace {

// Compares each component on its own with one tolerance, even for screen points, where x and y are
// pixels and z is a depth in metres.
void expectNear(glm::vec3 a, glm::vec3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Builds a view whose near and far planes stay at the CameraView defaults. The matrices apply
// right to left: pitch, then yaw, then the move to pos, so the rotations never shift the camera's
// position.
CameraView camera(glm::vec3 pos, float yawDegrees, float pitchDegrees, float fov, glm::ivec4 viewport,
                  bool ortho = false) {
  CameraView v;
  // Engine order: yaw about Y after pitch about X; positive pitch about X tips forward (+Z) down.
  v.world = glm::translate(glm::mat4(1.0f), pos) * glm::rotate(glm::mat4(1.0f), glm::radians(yawDegrees), {0, 1, 0}) *
            glm::rotate(glm::mat4(1.0f), glm::radians(pitchDegrees), {1, 0, 0});
  v.fovYDegrees = fov;
  v.viewportPixels = viewport;
  v.orthographic = ortho;
  v.orthographicSize = 4.0f;
  return v;
}

TEST(RenderCameraMath, KnownPointsOfAnUnrotatedCamera) {
  const CameraView v = camera({0, 0, 0}, 0, 0, 60.0f, {0, 0, 800, 600});
  expectNear(worldToScreenPoint(v, {0, 0, 10}), {400, 300, 10}, 1e-3f, "straight ahead is the centre");
  // The field of view is vertical, so half of it gives the half height at depth 10: 10 * tan(30°),
  // about 5.77. The width follows from the aspect ratio: 5.77 * 800 / 600, about 7.70.
  const float halfH = 10.0f * std::tan(glm::radians(30.0f));
  const float halfW = halfH * 800.0f / 600.0f;
  // +X is right and +Y is up on a bottom-left-origin screen.
  expectNear(worldToScreenPoint(v, {halfW, 0, 10}), {800, 300, 10}, 1e-2f, "right edge");
  expectNear(worldToScreenPoint(v, {0, halfH, 10}), {400, 600, 10}, 1e-2f, "top edge");
  expectNear(screenToWorldPoint(v, {0, 0, 10}), {-halfW, -halfH, 10}, 1e-3f, "bottom-left corner");
  EXPECT_LT(worldToScreenPoint(v, {0, 0, -5}).z, 0.0f) << "behind the camera has negative depth";
}

TEST(RenderCameraMath, TurningRightLooksAlongPlusX) {
  const CameraView v = camera({1, 2, 3}, 90.0f, 0, 60.0f, {0, 0, 800, 600});
  // A yaw of 90 degrees turns +Z onto +X, so 5 m ahead of (1, 2, 3) is (6, 2, 3).
  expectNear(screenToWorldPoint(v, {400, 300, 5}), {6, 2, 3}, 1e-3f, "centre at 5 m");
  // Right of the screen is now -Z in the world.
  EXPECT_LT(screenToWorldPoint(v, {700, 300, 5}).z, 3.0f);
}

TEST(RenderCameraMath, RoundTripsOverCameras) {
  const std::vector<CameraView> cams = {
      camera({0, 0, 0}, 0, 0, 60.0f, {0, 0, 1280, 720}),
      camera({10, 5, -20}, 35.0f, 20.0f, 25.0f, {0, 0, 1280, 720}),
      camera({-3, 40, 7}, -120.0f, 60.0f, 90.0f, {100, 50, 640, 480}),  // offset viewport
      camera({0, 1.7f, 0}, 10.0f, -5.0f, 2.5f, {0, 0, 1920, 1080}),     // sniper zoom
      camera({2, 2, 2}, 45.0f, 30.0f, 60.0f, {0, 0, 800, 800}, true),   // orthographic
  };
  // z is the depth in front of the camera. The same pixels are used for all cameras, so some fall
  // outside the smaller viewports; the maths must carry on past the edge and not clamp.
  const std::vector<glm::vec3> screenPoints = {{640, 360, 1}, {0, 0, 0.5f}, {1279, 719, 250}, {300, 600, 37}};
  for (std::size_t c = 0; c < cams.size(); ++c) {
    for (glm::vec3 s : screenPoints) {
      const glm::vec3 w = screenToWorldPoint(cams[c], s);
      const glm::vec3 back = worldToScreenPoint(cams[c], w);
      EXPECT_NEAR(back.x, s.x, 0.02f) << "camera " << c;
      EXPECT_NEAR(back.y, s.y, 0.02f) << "camera " << c;
      // The depth tolerance grows with the depth, as float error does: 0.25 at a depth of 250, and
      // never below 0.001.
      EXPECT_NEAR(back.z, s.z, 1e-3f * std::max(1.0f, s.z)) << "camera " << c;
    }
  }
}

TEST(RenderCameraMath, RayThroughAPointHitsIt) {
  const CameraView v = camera({4, 3, -10}, 20.0f, 15.0f, 40.0f, {0, 0, 1280, 720});
  const glm::vec3 target(7, 1, 12);
  const glm::vec3 s = worldToScreenPoint(v, target);
  // Only the pixel is passed on and the depth is dropped, so the ray has to find the target by
  // direction alone.
  const Ray ray = screenPointToRay(v, {s.x, s.y});
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // Projects the target onto the ray to get the closest point. This is a distance only because the
  // direction has unit length, which is checked just above.
  const float t = glm::dot(target - ray.origin, ray.direction);
  EXPECT_LT(glm::length(ray.pointAt(t) - target), 1e-3f);
  // The ray starts on the near plane.
  EXPECT_NEAR(worldToScreenPoint(v, ray.origin).z, v.nearPlane, 1e-4f);

  // (640, 360) is the middle of the 1280 x 720 viewport. Column 2 of the world matrix is the
  // camera's +Z axis in world space.
  const Ray centre = screenPointToRay(v, {640, 360});
  expectNear(centre.direction, glm::normalize(glm::vec3(v.world[2])), 1e-5f, "centre ray is the forward axis");
}

TEST(RenderCameraMath, GlMatricesAgreeWithScreenMaths) {
  // The perspective camera has an offset viewport, so leaving out its origin would show; the
  // second one covers the orthographic matrix.
  const std::vector<CameraView> cams = {camera({10, 5, -20}, 35.0f, 20.0f, 50.0f, {100, 50, 640, 480}),
                                        camera({0, 0, 0}, 0, 0, 60.0f, {0, 0, 800, 600}, true)};
  for (const CameraView& v : cams) {
    const glm::mat4 vp = viewProjectionMatrix(v);
    for (glm::vec3 s : {glm::vec3(320, 240, 3), glm::vec3(700, 500, 80)}) {
      const glm::vec3 w = screenToWorldPoint(v, s);
      const glm::vec4 clip = vp * glm::vec4(w, 1.0f);
      // The perspective divide. An orthographic matrix leaves w at 1, so the same code serves both
      // cameras.
      const glm::vec3 ndc = glm::vec3(clip) / clip.w;
      // Maps -1..1 onto the viewport, where z and w hold its width and height. For pixel 320 in a
      // viewport from 100 to 740, ndc.x is -0.3125, and 100 + 0.6875 * 0.5 * 640 = 320.
      EXPECT_NEAR(v.viewportPixels.x + (ndc.x + 1) * 0.5f * v.viewportPixels.z, s.x, 0.02f);
      EXPECT_NEAR(v.viewportPixels.y + (ndc.y + 1) * 0.5f * v.viewportPixels.w, s.y, 0.02f);
      EXPECT_GT(ndc.z, -1.0f);
      EXPECT_LT(ndc.z, 1.0f);
    }
    // Depth grows with distance: near plane maps to -1, far plane to +1.
    const glm::vec4 n = vp * glm::vec4(screenToWorldPoint(v, {400, 300, v.nearPlane}), 1.0f);
    const glm::vec4 f = vp * glm::vec4(screenToWorldPoint(v, {400, 300, v.farPlane}), 1.0f);
    EXPECT_NEAR(n.z / n.w, -1.0f, 1e-3f);
    EXPECT_NEAR(f.z / f.w, 1.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace sniper::render
