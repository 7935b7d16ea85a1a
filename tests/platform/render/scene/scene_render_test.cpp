// The RenderSystem drawing real pictures on a headless EGL context (Mesa llvmpipe on CI): cameras composited in
// depth order, a camera drawn on demand during the frame, and a lit, fogged scene built from content with a GUI
// label on top, written out as a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/font.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/mesh_renderer.hpp"
#include "platform/render/scene/render_system.hpp"

namespace sniper {
namespace {

constexpr int kW = 192, kH = 144;

float luma(glm::u8vec4 p) { return (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255.0f; }

// The picture's pixel under a screen point (origin bottom left; the image's row 0 is the top).
glm::u8vec4 at(const render::Image& img, Vec3 screen) {
  return img.pixel(static_cast<int>(screen.x), img.height() - 1 - static_cast<int>(screen.y));
}

double variance(const render::Image& img) {
  double sum = 0, sumSq = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const double l = luma(img.pixel(x, y));
      sum += l;
      sumSq += l * l;
    }
  }
  const double n = static_cast<double>(img.width()) * img.height();
  return sumSq / n - (sum / n) * (sum / n);
}

class SceneRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gl = render::OffscreenGl::create(kW, kH);
    if (!gl) GTEST_SKIP() << "no EGL OpenGL 3.3 context can be made on this machine";
    renderer = render::Renderer::create();
    ASSERT_TRUE(renderer) << "shaders failed to build on " << gl->rendererName();
    world.setScreenSize(kW, kH);
    render = &RenderSystem::install(world);
    render->setRenderer(renderer);
  }
  void TearDown() override {
    renderer.reset();  // before its context
    gl.reset();
    Registry::get().resetStatics();
  }

  Camera& cameraAt(const char* name, Vec3 position, Vec3 euler) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    return o.addComponent<Camera>();
  }
  GameObject& box(const char* name, Vec3 position, Vec3 scale, glm::vec4 colour, int layer = 0) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    o.setLayer(layer);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = render::Mesh::primitive("box");
    r.setSharedMaterial(render::Material::create(render::ShaderKind::Unlit, colour));
    return o;
  }
  // One drawn frame: the world's step draws the cameras, the platform's part adds the GUI and reads it back.
  render::Image drawFrame() {
    render->setDrawEveryFrame(true);
    world.step(1.0f / 60);
    render->finishFrame();
    return renderer->readPixels();
  }
  std::filesystem::path tempPng(const std::string& name) const {
    return std::filesystem::temp_directory_path() /
           ("render_scene_" + std::to_string(::getpid()) + "_" + name + ".png");
  }

  std::unique_ptr<render::OffscreenGl> gl;
  std::shared_ptr<render::Renderer> renderer;
  World world;
  RenderSystem* render = nullptr;
};

constexpr glm::vec4 kGreen{0.1f, 0.8f, 0.1f, 1}, kBlue{0.1f, 0.1f, 0.9f, 1};

// A green wall 5 m ahead seen by the world camera; a blue box behind the wall, on layer 8, seen only by the second
// camera, which clears depth only. Drawn after the world camera, the box shows through the wall.
TEST_F(SceneRenderTest, CamerasCompositeInDepthOrder) {
  struct Case {
    float secondDepth;
    bool boxShows;
  };
  Camera& first = cameraAt("World Cam", {0, 0, 0}, {0, 0, 0});
  first.clearFlags = CameraClearFlags::SolidColor;
  first.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
  first.cullingMask = ~(1 << 8);
  Camera& second = cameraAt("Weapon Cam", {0, 0, 0}, {0, 0, 0});
  second.clearFlags = CameraClearFlags::Depth;
  second.cullingMask = 1 << 8;
  box("Wall", {0, 0, 5}, {20, 20, 1}, kGreen);
  box("Box", {0, 0, 10}, {2, 2, 2}, kBlue, 8);
  const Vec3 boxOnScreen = first.worldToScreenPoint({0, 0, 9});
  for (const Case& c : {Case{1, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.secondDepth);
    second.depth = c.secondDepth;
    const render::Image img = drawFrame();
    EXPECT_EQ(render->camerasDrawn(), 2);
    const glm::u8vec4 p = at(img, boxOnScreen);
    if (c.boxShows) {
      EXPECT_GT(p.b, p.g + 100) << "the box draws over the wall";
    } else {
      EXPECT_GT(p.g, p.b + 100) << "the world camera's clear wiped the box";
    }
    const glm::u8vec4 side = at(img, first.worldToScreenPoint({1.5f, 1.5f, 4.5f}));
    EXPECT_GT(side.g, side.b + 100) << "the wall around the box is untouched";
  }
}

TEST_F(SceneRenderTest, CameraRenderDrawsOnDemandOnlyWhileAFrameIsOpen) {
  Camera& world0 = cameraAt("World Cam", {0, 0, 0}, {0, 0, 0});
  world0.clearFlags = CameraClearFlags::SolidColor;
  world0.cullingMask = ~(1 << 8);
  Camera& extra = cameraAt("Extra", {0, 0, 0}, {0, 0, 0});
  extra.clearFlags = CameraClearFlags::Depth;
  extra.cullingMask = 1 << 8;
  extra.setEnabled(false);  // drawn only when asked
  box("Wall", {0, 0, 5}, {20, 20, 1}, kGreen);
  box("Box", {0, 0, 10}, {2, 2, 2}, kBlue, 8);
  const Vec3 boxOnScreen = world0.worldToScreenPoint({0, 0, 9});

  // Headless: nothing is drawn per frame, so an on-demand render is a no-op.
  world.step(1.0f / 60);
  EXPECT_FALSE(render->frameOpen());
  extra.Render();
  EXPECT_EQ(render->camerasDrawn(), 0);

  render->setDrawEveryFrame(true);
  world.step(1.0f / 60);
  ASSERT_TRUE(render->frameOpen());
  EXPECT_EQ(render->camerasDrawn(), 1);
  EXPECT_GT(at(renderer->readPixels(), boxOnScreen).g, 150);
  extra.Render();
  EXPECT_EQ(render->camerasDrawn(), 2);
  render->finishFrame();
  const glm::u8vec4 p = at(renderer->readPixels(), boxOnScreen);
  EXPECT_GT(p.b, p.g + 100);
  extra.Render();
  EXPECT_EQ(render->camerasDrawn(), 2) << "after the frame closed";
}

TEST_F(SceneRenderTest, LitFoggedSceneFromContentWithGuiLabel) {
  ContentLibrary content(SNIPER_CONTENT_DIR);
  content.loadSceneText(world, "shot.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -8], "rotation": [15, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 500}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "intensity": 1.1}]},
    {"name": "Environment", "components": [{"type": "RenderSettings", "fog": true, "fogColor": [0.7, 0.72, 0.75],
     "fogStartDistance": 20, "fogEndDistance": 120, "cloudCover": 0.3}]},
    {"name": "Ground", "scale": [40, 1, 40], "components": [{"type": "MeshRenderer", "mesh": "plane",
     "material": {"shader": "lit", "color": [0.45, 0.45, 0.45, 1], "texture": "ground_asphalt", "worldUv": 4}}]},
    {"name": "Crate", "position": [0, 1, 0], "rotation": [0, 30, 0], "scale": [2, 2, 2], "components": [
     {"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.85, 0.15, 0.12, 1]}}]},
    {"name": "Hidden", "position": [-3, 1, 0], "components": [
     {"type": "MeshRenderer", "enabled": false, "mesh": "sphere", "material": {"shader": "unlit", "color": [0, 1, 0, 1]}}]}
  ]})");

  render::GuiBatch gui;
  const render::Rect label{kW - 100.0f, 4, 96, 26};
  render->setGuiBatchProvider([&]() -> const render::GuiBatch* {
    gui.begin({kW, kH});
    gui.fillRect(label, {0, 0, 0, 0.8f});
    gui.drawText(render::Font::defaultFont(true).get(), "SNIPER", label,
                 {.pixelSize = 18, .align = render::TextAlign::MiddleCentre, .colour = {1, 1, 0, 1}});
    return &gui;
  });

  ASSERT_TRUE(render->drawNow(world));
  const render::Image img = renderer->readPixels();
  const std::filesystem::path png = tempPng("lit_scene");
  ASSERT_TRUE(img.writePng(png.string()));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  std::filesystem::remove(png);

  EXPECT_GT(variance(img), 0.005) << "the picture is not blank";
  Camera* cam = Camera::main(world);
  ASSERT_NE(cam, nullptr);
  const glm::u8vec4 crate = at(img, cam->worldToScreenPoint({0, 1.2f, 0}));
  EXPECT_GT(crate.r, crate.g + 60) << "the crate is where the camera's maths puts it";
  const glm::u8vec4 hidden = at(img, cam->worldToScreenPoint({-3, 1, 0}));
  EXPECT_LT(hidden.g, 200) << "a disabled renderer draws nothing";
  // Far ground melts into the fog colour.
  const glm::u8vec4 far = at(img, cam->worldToScreenPoint({0, 0, 300}));
  EXPECT_NEAR(far.r, 0.7f * 255, 30);
  // The label is drawn last, over the sky: some of its pixels are yellow.
  int yellow = 0;
  for (int y = 4; y < 30; ++y) {
    for (int x = kW - 100; x < kW - 4; ++x) {
      const glm::u8vec4 p = img.pixel(x, y);
      yellow += p.r > 180 && p.g > 180 && p.b < 90;
    }
  }
  if (render::Font::defaultFont(true)) {
    EXPECT_GT(yellow, 20);
  }
}

}  // namespace
}  // namespace sniper
