// The Camera component's screen <-> world maths on a posed camera (no GL), the camera lookups, and the visibility
// test that animation culling uses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/anim/animation.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/mesh_renderer.hpp"
#include "platform/render/scene/render_system.hpp"

namespace sniper {
namespace {

// Poses one camera in a small World and compares its projection, ray, lookup and visibility
// results with values worked out by hand. The fixture puts it at (1, 2, 3) facing +X on an 800x600
// screen, so depth grows with world x and moving right on screen lowers world z. Tests then change
// the camera's fields directly and query it again. The last two add a RenderSystem, which judges
// visibility through the world's cameras and, once animation culling is installed, decides which
// clips advance during World::step.
constexpr float kEps = 1e-3f;

void expectNear(Vec3 a, Vec3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sets the 4:3 aspect ratio that the horizontal expectations below depend on.
    world.setScreenSize(800, 600);
    GameObject& o = world.createObject("Cam");
    o.transform().setPosition({1, 2, 3});
    o.transform().setEulerAngles({0, 90, 0});  // looks along +X; its right is -Z
    cam = &o.addComponent<Camera>();
    cam->fieldOfView = 60;
    cam->nearClipPlane = 0.5f;
  }
  // Runs before the fixture's members are destroyed, so the world still exists while the statics
  // are reset, and later tests start from clean ones.
  void TearDown() override { Registry::get().resetStatics(); }

  World world;
  // Points at the component attached to the \"Cam\" object; the fixture never deletes it.
  Camera* cam = nullptr;
};

TEST_F(CameraTest, KnownScreenPointsLandWhereTheViewPutsThem) {
  // About 5.77. The right edge scales it by 800 / 600 to about 7.70, so that point has z = 3 -
  // 7.70 = -4.70.
  const float t = std::tan(30.0f * kDeg2Rad) * 10.0f;  // half the view height at 10 m
  struct Case {
    const char* what;
    Rect rect;
    bool ortho;
    Vec3 screen;
    Vec3 world;
  };
  // Screen z is the distance along the view direction, so depth 10 gives x = 1 + 10 = 11. The
  // quarter viewport covers pixels 400 to 800 by 300 to 600, which puts its centre at (600, 450).
  // The orthographic top edge is y = 2 + 5, where the half height of 5 is the component's default,
  // as no test sets it.
  const Case cases[] = {
      {"centre", {0, 0, 1, 1}, false, {400, 300, 10}, {11, 2, 3}},
      {"top edge", {0, 0, 1, 1}, false, {400, 600, 10}, {11, 2 + t, 3}},
      {"right edge", {0, 0, 1, 1}, false, {800, 300, 10}, {11, 2, 3 - t * 800.0f / 600.0f}},
      {"depth 0 is the camera", {0, 0, 1, 1}, false, {123, 45, 0}, {1, 2, 3}},
      {"centre of a quarter viewport", {0.5f, 0.5f, 0.5f, 0.5f}, false, {600, 450, 10}, {11, 2, 3}},
      {"orthographic top edge", {0, 0, 1, 1}, true, {400, 600, 10}, {11, 7, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cam->rect = c.rect;
    cam->orthographic = c.ortho;
    expectNear(cam->screenToWorldPoint(c.screen), c.world);
    if (c.screen.z > 0) expectNear(cam->worldToScreenPoint(c.world), c.screen);  // depth 0 has no way back
  }
}

TEST_F(CameraTest, ScreenWorldRoundTripAndViewportSize) {
  struct Case {
    Rect rect;
    bool ortho;
    int pixelWidth, pixelHeight;
  };
  // The last rect reaches past the right of the screen and is cut to what fits: from 0.5 to 1 of
  // 800 pixels leaves 400.
  for (const Case& c : {Case{{0, 0, 1, 1}, false, 800, 600}, Case{{0.25f, 0, 0.5f, 1}, false, 400, 600},
                        Case{{0, 0.5f, 1, 0.5f}, true, 800, 300}, Case{{0.5f, 0, 1, 1}, false, 400, 600}}) {
    cam->rect = c.rect;
    cam->orthographic = c.ortho;
    EXPECT_EQ(cam->pixelWidth(), c.pixelWidth);
    EXPECT_EQ(cam->pixelHeight(), c.pixelHeight);
    // The point (-50, 700) is off screen on purpose: the mapping must extrapolate, not clamp. The
    // tolerance grows with depth, from 0.002 up to one metre to 0.1 at 50 metres.
    for (Vec3 s : {Vec3(10, 20, 3), Vec3(400, 300, 50), Vec3(799, 599, 0.7f), Vec3(-50, 700, 12)}) {
      expectNear(cam->worldToScreenPoint(cam->screenToWorldPoint(s)), s, 2e-3f * std::max(1.0f, s.z));
    }
  }
  // A point behind the camera has a negative depth.
  EXPECT_LT(cam->worldToScreenPoint({-5, 2, 3}).z, 0);
}

TEST_F(CameraTest, RayThroughTheScreenCentreIsTheCameraForward) {
  const render::Ray ray = cam->screenPointToRay({400, 300});
  expectNear(ray.direction, cam->transform().forward());
  expectNear(ray.origin, Vec3(1.5f, 2, 3));  // on the near plane
  // Off centre, the ray still passes through the world point under that pixel.
  const render::Ray corner = cam->screenPointToRay({0, 0});
  const Vec3 far = cam->screenToWorldPoint({0, 0, 40});
  // The ray starts on the near plane, not at the camera, but both lie on the same line through the
  // pixel, so the direction to the point at depth 40 is unchanged.
  expectNear(glm::normalize(far - corner.origin), corner.direction);
}

TEST_F(CameraTest, MainCameraPrefersTheTagAndSkipsDisabledOrHidden) {
  GameObject& second = world.createObject("Second");
  Camera& tagged = second.addComponent<Camera>();
  EXPECT_EQ(Camera::main(world), cam) << "untagged: the first enabled camera";
  second.setTag("MainCamera");
  EXPECT_EQ(Camera::main(world), &tagged);
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::main(world), cam);
  // Enabled again before the object is hidden, so the next fallback can only come from the
  // inactive object.
  tagged.setEnabled(true);
  second.setActive(false);
  EXPECT_EQ(Camera::main(world), cam);
  EXPECT_EQ(Camera::allCameras(world), std::vector<Camera*>{cam});
  // The tagged camera's object is still inactive here, so disabling this one leaves no usable
  // camera.
  cam->setEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
  EXPECT_TRUE(Camera::allCameras(world).empty());
}

TEST_F(CameraTest, VisibilityFollowsTheViewTheMaskAndTheRenderers) {
  RenderSystem& render = RenderSystem::install(world);
  auto boxAt = [&](const char* name, Vec3 p, int layer) -> GameObject& {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(p);
    o.setLayer(layer);
    o.addComponent<MeshRenderer>().mesh = render::Mesh::primitive("box");
    return o;
  };
  GameObject& ahead = boxAt("Ahead", {20, 2, 3}, 0);
  GameObject& behind = boxAt("Behind", {-20, 2, 3}, 0);
  // Same position as \"Ahead\", so only its layer can make the result differ.
  GameObject& masked = boxAt("Masked", {20, 2, 3}, 8);
  // At 10 m the view reaches about 7.70 to the left. The centre is 8 away, but the box's near face
  // is at 7.5, so a test of the centre alone would wrongly hide it.
  GameObject& edge = boxAt("Edge", {11, 2, 3 + 8.0f}, 0);  // centre just outside the left edge, a face inside
  GameObject& bare = world.createObject("Bare");
  // Every layer except 8.
  cam->cullingMask = ~(1 << 8);
  EXPECT_TRUE(render.visible(world, ahead));
  EXPECT_FALSE(render.visible(world, behind));
  EXPECT_FALSE(render.visible(world, masked));
  EXPECT_TRUE(render.visible(world, edge));
  EXPECT_TRUE(render.visible(world, bare)) << "nothing to draw: never held back";
  // A renderer on a child counts for its parent; with no camera nothing is on screen.
  behind.transform().setParent(&ahead.transform());
  cam->setEnabled(false);
  world.step(1.0f / 60);  // a new frame, so the cameras are looked up again
  EXPECT_FALSE(render.visible(world, ahead));
}

TEST_F(CameraTest, AnimationCullingHoldsOffScreenClipsOnly) {
  RenderSystem& render = RenderSystem::install(world);
  render.installAnimationCulling(world);
  ContentLibrary content(SNIPER_CONTENT_DIR);
  // \"Unseen\" and \"Always\" share a spot behind the camera and differ only in cullingType, which
  // isolates the effect of AlwaysAnimate.
  content.loadSceneText(world, "culling.json", R"({"objects": [
    {"name": "Seen", "position": [20, 2, 3], "components": [
      {"type": "MeshRenderer", "mesh": "sphere"},
      {"type": "Animation", "clips": [{"name": "Spin", "length": 2, "wrap": "Loop"}]}]},
    {"name": "Unseen", "position": [-20, 2, 3], "components": [
      {"type": "MeshRenderer", "mesh": "sphere"},
      {"type": "Animation", "clips": [{"name": "Spin", "length": 2, "wrap": "Loop"}]}]},
    {"name": "Always", "position": [-20, 2, 3], "components": [
      {"type": "MeshRenderer", "mesh": "sphere"},
      {"type": "Animation", "cullingType": "AlwaysAnimate", "clips": [{"name": "Spin", "length": 2, "wrap": "Loop"}]}]}
  ]})");
  // Ten steps make about 0.167 s, enough to pass the 0.1 checks and far short of the 2 s length,
  // so looping cannot wrap the time back.
  for (int i = 0; i < 10; ++i) world.step(1.0f / 60);
  // The object names and \"Spin\" must match the JSON above, because each lookup is dereferenced
  // directly.
  auto clipTime = [&](const char* name) { return world.find(name)->getComponent<Animation>()->state("Spin")->time(); };
  EXPECT_GT(clipTime("Seen"), 0.1f);
  // Compared exactly: a held clip must not advance even on the first step.
  EXPECT_EQ(clipTime("Unseen"), 0.0f);
  EXPECT_GT(clipTime("Always"), 0.1f);
}

}  // namespace
}  // namespace sniper
