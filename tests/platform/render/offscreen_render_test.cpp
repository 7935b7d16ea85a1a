// Offscreen pictures through the real GL path (Mesa llvmpipe on CI): a lit scene under the sky with a GUI image
// and a label, camera compositing by clear mode, the culling mask, and lines, world text and effects showing up.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "platform/render/gl_context.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/renderer.hpp"

namespace sniper::render {
namespace {

constexpr int kW = 320, kH = 240;

float luma(glm::u8vec4 p) { return (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255.0f; }

// A screen point (bottom-left origin) to an image pixel (row 0 at the top).
glm::u8vec4 at(const Image& img, glm::vec3 screen) {
  return img.pixel(static_cast<int>(screen.x), kH - 1 - static_cast<int>(screen.y));
}

glm::mat4 trs(glm::vec3 pos, glm::vec3 scale, float yawDegrees = 0.0f) {
  return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), pos), glm::radians(yawDegrees), {0, 1, 0}), scale);
}

std::shared_ptr<Material> colour(glm::vec4 c, ShaderKind kind = ShaderKind::Lit) { return Material::create(kind, c); }

class RenderOffscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    gl = OffscreenGl::create(kW, kH);
    if (!gl) GTEST_SKIP() << "no EGL OpenGL 3.3 context can be made on this machine (needs Mesa EGL)";
    renderer = Renderer::create();
    ASSERT_TRUE(renderer) << "shaders failed to build on " << gl->rendererName();
    renderer->beginFrame({kW, kH});
    // Camera 3 m up, 8 m back, tipped 15 degrees down, looking along +Z.
    view.world =
        glm::translate(glm::mat4(1.0f), {0, 3, -8}) * glm::rotate(glm::mat4(1.0f), glm::radians(15.0f), {1, 0, 0});
    view.fovYDegrees = 60.0f;
    view.viewportPixels = {0, 0, kW, kH};
    view.nearPlane = 0.1f;
    view.farPlane = 500.0f;
    sun.directional.push_back({{0.3f, -1.0f, 0.4f}, {1.0f, 0.97f, 0.9f}, 1.0f});
  }
  void TearDown() override {
    renderer.reset();  // before the context
    gl.reset();
  }
  // The pictures stay in the build tree for a look after the run.
  std::string outPath(const std::string& name) const {
    const std::filesystem::path dir = std::filesystem::path(SNIPER_BINARY_DIR) / "test-pictures";
    std::filesystem::create_directories(dir);
    return (dir / ("render_" + name + ".png")).string();
  }

  std::unique_ptr<OffscreenGl> gl;
  std::unique_ptr<Renderer> renderer;
  CameraView view;
  LightSet sun;
};

TEST_F(RenderOffscreen, LitSceneWithSkyGuiAndLabel) {
  const glm::vec4 red(0.85f, 0.15f, 0.12f, 1.0f);
  const std::vector<DrawItem> items = {
      {Mesh::primitive("plane"), colour({0.45f, 0.45f, 0.45f, 1}), trs({0, 0, 0}, {3, 1, 3})},
      {Mesh::primitive("box"), colour(red), trs({0, 1, 0}, {2, 2, 2}, 30.0f)},
      {Mesh::primitive("sphere"), colour({0.1f, 0.8f, 0.2f, 1}), trs({3.5f, 1, 0}, {1.5f, 1.5f, 1.5f})},
  };
  // A blob shadow projected straight down onto the floor, left of the box.
  LightSet lights = sun;
  Projector blob;
  blob.world = glm::translate(glm::mat4(1.0f), {-3.5f, 4, 0}) *
               glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});  // +Z turned to point down
  blob.orthographic = true;
  blob.orthographicSize = 1.0f;
  blob.colour = {0, 0, 0, 0.8f};
  lights.projectors.push_back(blob);
  renderer->drawWorld(view, items, lights, Fog{});

  GuiBatch gui;
  gui.begin({kW, kH});
  gui.drawImage(Texture::solid({0, 0, 255, 255}), {10, 10, 30, 20});
  std::shared_ptr<Font> font = Font::defaultFont(true);
  const Rect label{180, 200, 130, 30};
  gui.drawText(font.get(), "SNIPER", label,
               {.pixelSize = 22, .align = TextAlign::MiddleCentre, .colour = {1, 1, 0, 1}});
  renderer->drawGui(gui);

  const Image img = renderer->readPixels();
  ASSERT_EQ(img.width(), kW);
  EXPECT_TRUE(img.writePng(outPath("lit_scene")));

  double sum = 0, sumSq = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float l = luma(img.pixel(x, y));
      sum += l;
      sumSq += l * l;
    }
  }
  const double mean = sum / (kW * kH);
  EXPECT_GT(sumSq / (kW * kH) - mean * mean, 0.005) << "the picture is not blank";

  // Sky above, blue; the box where the maths puts it, red; the sphere to its right (+X), green.
  const glm::u8vec4 sky = img.pixel(kW / 2, 3);
  EXPECT_GT(sky.b, sky.r);
  const glm::u8vec4 box = at(img, worldToScreenPoint(view, {0, 1.2f, 0}));
  EXPECT_GT(box.r, box.g + 60);
  const glm::vec3 sphereScreen = worldToScreenPoint(view, {3.5f, 1, 0});
  EXPECT_GT(sphereScreen.x, kW / 2.0f);
  const glm::u8vec4 sphere = at(img, sphereScreen);
  EXPECT_GT(sphere.g, sphere.r + 60);
  // The top of the box faces the sun and is brighter than its shaded side.
  const glm::u8vec4 top = at(img, worldToScreenPoint(view, {0, 1.98f, 0}));
  const glm::u8vec4 side = at(img, worldToScreenPoint(view, {-0.2f, 0.6f, -0.9f}));
  EXPECT_GT(top.r, side.r);

  const float shadowed = luma(at(img, worldToScreenPoint(view, {-3.5f, 0, 0})));
  const float open = luma(at(img, worldToScreenPoint(view, {-3.5f, 0, -2.5f})));
  EXPECT_LT(shadowed, open * 0.6f) << "the projector darkens the floor under it";

  // The GUI image sits at its top-left-origin rectangle.
  const glm::u8vec4 guiPixel = img.pixel(25, 20);
  EXPECT_GT(guiPixel.b, 240);
  EXPECT_LT(guiPixel.r, 20);

  if (!font) GTEST_SKIP() << "DejaVu Sans Bold is not installed; the label part is skipped";
  auto yellow = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b < 90; };
  int inside = 0, outside = 0;
  for (int y = 150; y < kH; ++y) {
    for (int x = 120; x < kW; ++x) {
      if (!yellow(img.pixel(x, y))) continue;
      if (label.contains({x + 0.5f, y + 0.5f}))
        ++inside;
      else
        ++outside;
    }
  }
  EXPECT_GT(inside, 60) << "the label is drawn";
  EXPECT_EQ(outside, 0) << "and only inside its rectangle";
}

TEST_F(RenderOffscreen, LaterCamerasCompositeByClearMode) {
  // The world camera sees a red wall at 10 m; a second camera from the same place draws a small green box at
  // 20 m, behind the wall in the world.
  // Both cameras get every item; their culling masks split the wall's layer 0 from the weapon layer 8.
  const glm::vec3 farPoint = screenToWorldPoint(view, {kW / 2.0f, kH / 2.0f, 20.0f});
  const std::vector<DrawItem> items = {
      {Mesh::primitive("quad"), colour({1, 0, 0, 1}, ShaderKind::Unlit), trs({0, 3, 2}, {40, 40, 1})},
      {Mesh::primitive("box"), colour({0, 1, 0, 1}, ShaderKind::Unlit), trs(farPoint, {3, 3, 3}), 8}};
  struct Case {
    ClearMode mode;
    bool greenAtCentre;
    bool redAtEdge;
  };
  for (const Case& c : {Case{ClearMode::DepthOnly, true, true}, Case{ClearMode::Nothing, false, true},
                        Case{ClearMode::SolidColour, true, false}}) {
    renderer->beginFrame({kW, kH});
    CameraView worldCam = view;
    worldCam.cullingMask = ~(1u << 8);
    renderer->drawWorld(worldCam, items, sun, Fog{});
    CameraView weaponCam = view;
    weaponCam.clear = c.mode;
    weaponCam.clearColour = {0, 0, 0, 1};
    weaponCam.cullingMask = 1u << 8;
    renderer->drawWorld(weaponCam, items, sun, Fog{});
    const Image img = renderer->readPixels();
    const glm::u8vec4 centre = img.pixel(kW / 2, kH / 2);
    const glm::u8vec4 edge = img.pixel(10, kH / 2);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(centre.g > 200, c.greenAtCentre);
    EXPECT_EQ(centre.r > 200, !c.greenAtCentre) << "the wall shows when the box is hidden";
    EXPECT_EQ(edge.r > 200, c.redAtEdge);
    if (c.mode == ClearMode::DepthOnly) {
      EXPECT_TRUE(img.writePng(outPath("depth_only")));
    }
  }
  EXPECT_GT(renderer->stats().itemsCulled, 0) << "the world camera's mask hides the weapon layer";
}

// A ball far off draws a coarser mesh than the same ball up close, and still shows where the maths puts it.
TEST_F(RenderOffscreen, SmallRoundItemsDrawFewerTriangles) {
  const auto ball = colour({0, 1, 0, 1}, ShaderKind::Unlit);
  long long trianglesAt[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const glm::vec3 centre = screenToWorldPoint(view, {kW / 2.0f, kH / 2.0f, i == 0 ? 4.0f : 120.0f});
    renderer->beginFrame({kW, kH});
    renderer->drawWorld(view, std::vector<DrawItem>{{Mesh::primitive("sphere"), ball, trs(centre, {1, 1, 1})}}, sun,
                        Fog{});
    trianglesAt[i] = renderer->stats().triangles;
    EXPECT_GT(at(renderer->readPixels(), worldToScreenPoint(view, centre)).g, 200);
  }
  EXPECT_EQ(trianglesAt[0], static_cast<long long>(Mesh::primitive("sphere")->triangleCount()));
  EXPECT_LT(trianglesAt[1] * 4, trianglesAt[0]);
}

// The rifle's camera clears and draws only around its own items; a line it draws elsewhere still shows over the
// world camera's wall, so the depth there was cleared too.
TEST_F(RenderOffscreen, ADepthOnlyCameraDrawsItsItemsAndLinesOverTheWorld) {
  const glm::vec3 farPoint = screenToWorldPoint(view, {kW / 2.0f, kH / 2.0f, 20.0f});
  const std::vector<DrawItem> items = {
      {Mesh::primitive("quad"), colour({1, 0, 0, 1}, ShaderKind::Unlit), trs({0, 3, 2}, {40, 40, 1})},
      {Mesh::primitive("box"), colour({0, 1, 0, 1}, ShaderKind::Unlit), trs(farPoint, {3, 3, 3}), 8}};
  CameraView worldCam = view;
  worldCam.cullingMask = ~(1u << 8);
  renderer->drawWorld(worldCam, items, sun, Fog{});
  CameraView weaponCam = view;
  weaponCam.clear = ClearMode::DepthOnly;
  weaponCam.cullingMask = 1u << 8;
  renderer->drawWorld(weaponCam, items, sun, Fog{});
  // A tracer near the bottom of the screen at 20 m, behind the wall in the world's depth.
  LineStrip tracer;
  tracer.points = {screenToWorldPoint(view, {20, 30, 20}), screenToWorldPoint(view, {300, 30, 20})};
  tracer.startWidth = tracer.endWidth = 0.5f;
  tracer.startColour = tracer.endColour = {0, 0, 1, 1};
  tracer.layer = 8;
  renderer->drawLines(weaponCam, std::vector<LineStrip>{tracer});
  const Image img = renderer->readPixels();
  EXPECT_GT(img.pixel(kW / 2, kH / 2).g, 200) << "the weapon camera's box";
  EXPECT_GT(img.pixel(10, kH / 2).r, 200) << "the world around it is left alone";
  const glm::u8vec4 line = img.pixel(kW / 2 + 60, kH - 1 - 30);
  EXPECT_GT(line.b, 200) << "the weapon camera's line";
  EXPECT_LT(line.r, 60);
}

// At a render scale below 1 the world is drawn smaller and scaled up while the GUI keeps every pixel; screen points
// from the camera maths land on what they name whatever the scale and viewport.
TEST_F(RenderOffscreen, RenderScaleDrawsTheWorldSmallerUnderASharpGui) {
  renderer->setAntiAliasing(false);  // the edges below are the scaling's own
  for (const float scale : {1.0f, 0.5f}) {
    for (const glm::ivec4 viewport : {glm::ivec4(0, 0, kW, kH), glm::ivec4(kW / 2, 20, kW / 2, kH - 40)}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << " viewport x " << viewport.x);
      renderer->setRenderScale(scale);
      renderer->beginFrame({kW, kH});
      EXPECT_EQ(renderer->worldSize(), glm::ivec2(glm::round(glm::vec2(kW, kH) * scale)));
      CameraView cam = view;
      cam.viewportPixels = viewport;
      cam.clear = ClearMode::SolidColour;
      cam.clearColour = {0, 0, 0.3f, 1};
      const glm::vec3 boxAt =
          screenToWorldPoint(cam, {viewport.x + viewport.z * 0.7f, viewport.y + viewport.w * 0.6f, 12});
      renderer->drawWorld(cam,
                          std::vector<DrawItem>{
                              {Mesh::primitive("box"), colour({1, 0, 0, 1}, ShaderKind::Unlit), trs(boxAt, {1, 1, 1})}},
                          sun, Fog{});
      GuiBatch gui;
      gui.begin({kW, kH});
      gui.drawImage(Texture::solid({255, 255, 255, 255}), {101, 50, 1, 20});  // one pixel wide, top-left origin
      renderer->drawGui(gui);
      const Image img = renderer->readPixels();
      EXPECT_EQ(renderer->worldSize(), glm::ivec2(kW, kH)) << "the world is on the frame now";
      const glm::u8vec4 box = at(img, worldToScreenPoint(cam, boxAt));
      EXPECT_GT(box.r, 200);
      EXPECT_LT(box.b, 40);
      EXPECT_GT(img.pixel(101, 60).g, 250) << "the GUI line keeps its pixel";
      EXPECT_LT(img.pixel(100, 60).g, 10);
      EXPECT_LT(img.pixel(102, 60).g, 10);
      // Across the box's left edge: at full scale it is one step from background to red; scaled up, the edge
      // blends over a pixel or two.
      const int row = kH - 1 - static_cast<int>(worldToScreenPoint(cam, boxAt).y);
      int blended = 0;
      for (int x = viewport.x; x < viewport.x + viewport.z; ++x) {
        const glm::u8vec4 p = img.pixel(x, row);
        blended += p.r > 30 && p.r < 220;
      }
      if (scale == 1.0f)
        EXPECT_EQ(blended, 0);
      else
        EXPECT_GT(blended, 0);
    }
  }
  renderer->setRenderScale(1.0f);
}

TEST_F(RenderOffscreen, AntiAliasingSmoothsSlantedEdgesOfTheWorldButNotTheGui) {
  // A red card rolled 25 degrees in front of a plain camera: its edges are slanted stairs on a black ground.
  CameraView cam;
  cam.viewportPixels = {0, 0, kW, kH};
  cam.clear = ClearMode::SolidColour;
  cam.clearColour = {0, 0, 0, 1};
  const glm::mat4 card = glm::rotate(trs({0, 0, 10}, {1, 1, 1}), glm::radians(25.0f), {0, 0, 1}) *
                         glm::scale(glm::mat4(1.0f), {5, 5, 0.1f});
  for (const float scale : {1.0f, 0.5f}) {
    int blendedWithout = -1;
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << (smooth ? " smoothed" : " plain"));
      renderer->setRenderScale(scale);
      renderer->setAntiAliasing(smooth);
      EXPECT_EQ(renderer->antiAliasing(), smooth);
      renderer->beginFrame({kW, kH});
      renderer->drawWorld(
          cam, std::vector<DrawItem>{{Mesh::primitive("box"), colour({1, 0, 0, 1}, ShaderKind::Unlit), card}}, sun,
          Fog{});
      GuiBatch gui;
      gui.begin({kW, kH});
      gui.drawImage(Texture::solid({255, 255, 255, 255}), {20, 20, 1, 30});  // one pixel wide, on the black ground
      renderer->drawGui(gui);
      const Image img = renderer->readPixels();
      // Pixels between black and red along the rows that cross the card.
      int blended = 0;
      for (int y = kH / 2 - 40; y < kH / 2 + 40; ++y) {
        for (int x = 0; x < kW; ++x) blended += img.pixel(x, y).r > 40 && img.pixel(x, y).r < 215;
      }
      if (!smooth) {
        blendedWithout = blended;
      } else if (scale == 1.0f) {
        EXPECT_GT(blended, blendedWithout + 40) << "the slanted edges are ramps, not stairs";
      }
      EXPECT_EQ(img.pixel(kW / 2, kH / 2), glm::u8vec4(255, 0, 0, 255)) << "flat colour stays as drawn";
      EXPECT_EQ(img.pixel(5, 5), glm::u8vec4(0, 0, 0, 255));
      for (int y = 20; y < 50; ++y) {
        EXPECT_EQ(img.pixel(20, y), glm::u8vec4(255, 255, 255, 255)) << "the GUI keeps its pixels, row " << y;
        EXPECT_EQ(img.pixel(19, y), glm::u8vec4(0, 0, 0, 255)) << "nothing of the GUI bleeds, row " << y;
        EXPECT_EQ(img.pixel(21, y), glm::u8vec4(0, 0, 0, 255)) << "nothing of the GUI bleeds, row " << y;
      }
    }
    if (scale == 1.0f) EXPECT_EQ(blendedWithout, 0) << "drawn plainly at full size, the card's edges are hard";
  }
  renderer->setRenderScale(1.0f);
  renderer->setAntiAliasing(true);
}

// Where the sun's ray through a point meets the ground (y = 0).
glm::vec3 groundUnder(glm::vec3 p, glm::vec3 sunTravel) { return p - sunTravel * (p.y / sunTravel.y); }

TEST_F(RenderOffscreen, TheSunCastsShadowsFromTheMapAndBlobShadowsGiveWayToThem) {
  const glm::vec3 sunTravel = glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
  struct Case {
    const char* what;
    float fovY;
    float distance;  // of the caster ahead of the camera
    float size;      // of the caster, metres
  };
  // A wide view close by, and a scope's narrow view of a caster far down the street.
  for (const Case& c : {Case{"wide", 60.0f, 10.0f, 0.5f}, Case{"scope", 4.0f, 150.0f, 1.5f}}) {
    SCOPED_TRACE(c.what);
    CameraView cam;
    cam.fovYDegrees = c.fovY;
    cam.farPlane = 1000.0f;
    cam.viewportPixels = {0, 0, kW, kH};
    // 4 m up, tipped down to look at the ground a little beyond the caster.
    const float tip = glm::degrees(std::atan(4.0f / c.distance));
    cam.world = glm::translate(glm::mat4(1.0f), {0, 4, 0}) * glm::rotate(glm::mat4(1.0f), glm::radians(tip), {1, 0, 0});
    const float size = c.size;
    const glm::vec3 caster(-size, size * 1.5f, c.distance);
    const glm::vec3 shade = groundUnder(caster, sunTravel);
    const glm::vec3 open = shade + glm::vec3(-3.0f * size, 0.0f, 0.0f);
    const glm::vec3 blobAt = shade + glm::vec3(3.0f * size, 0.0f, -2.0f * size);
    const glm::mat4 flat = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});
    auto items = [&](bool casts, bool receives) {
      std::vector<DrawItem> list = {
          {Mesh::primitive("plane"), colour({0.5f, 0.5f, 0.5f, 1}), trs({0, 0, c.distance}, glm::vec3(c.distance))},
          {Mesh::primitive("box"), colour({0.8f, 0.2f, 0.1f, 1}), trs(caster, glm::vec3(size))},
          {Mesh::primitive("quad"), Material::create(ShaderKind::UnlitTransparent, {0, 0, 0, 0.5f}),
           trs(blobAt, glm::vec3(size)) * flat}};
      list[0].receiveShadow = receives;
      list[1].castShadow = casts;
      list[2].castShadow = false;
      return list;
    };
    auto draw = [&](const std::vector<DrawItem>& list, bool shadows) {
      renderer->setShadows(shadows);
      renderer->beginFrame({kW, kH});
      renderer->drawWorld(cam, list, sun, Fog{});
      return renderer->readPixels();
    };
    sun.directional[0].direction = sunTravel;
    const Image lit = draw(items(true, true), true);
    EXPECT_TRUE(lit.writePng(outPath(std::string("sun_shadow_") + c.what)));
    // The next frame of the same view reads the map the frame before drew (the first frame and a cut, as from the
    // wide view to the scope, read their own).
    const Image next = draw(items(true, true), true);
    const Image plain = draw(items(true, true), false);
    const Image noCaster = draw(items(false, true), true);
    const Image noReceiver = draw(items(true, false), true);
    auto l = [&](const Image& img, glm::vec3 p) { return luma(at(img, worldToScreenPoint(cam, p))); };
    EXPECT_LT(l(lit, shade), l(lit, open) * 0.8f) << "the ground is darker in the caster's shadow";
    EXPECT_NEAR(l(next, shade), l(lit, shade), 0.02f) << "the next frame keeps the shadow";
    EXPECT_NEAR(l(plain, shade), l(plain, open), 0.02f) << "without shadow maps the ground is even";
    EXPECT_NEAR(l(noCaster, shade), l(noCaster, open), 0.02f) << "an item that casts none leaves no shadow";
    EXPECT_NEAR(l(noReceiver, shade), l(noReceiver, open), 0.02f) << "ground that takes none stays lit";
    EXPECT_NEAR(l(lit, blobAt), l(lit, open), 0.02f) << "the blob shadow gives way where the map reaches";
    EXPECT_LT(l(plain, blobAt), l(plain, open) * 0.8f) << "without the map the blob shadow shows";
    EXPECT_GT(renderer->stats().shadowCasters, 0);
  }
  renderer->setShadows(true);
}

TEST_F(RenderOffscreen, LinesWorldTextAndEffectsShowUp) {
  renderer->drawWorld(view, std::vector<DrawItem>{}, sun, Fog{});
  // A tracer across the view at 10 m.
  const glm::vec3 a = screenToWorldPoint(view, {20, 30, 10}), b = screenToWorldPoint(view, {300, 30, 10});
  LineStrip tracer;
  tracer.points = {a, b};
  tracer.startWidth = tracer.endWidth = 0.3f;
  tracer.startColour = tracer.endColour = {1, 0, 1, 1};
  renderer->drawLines(view, std::vector<LineStrip>{tracer});
  // World text facing the camera, 8 m ahead, above the centre.
  WorldText label;
  label.text = "HQ";
  label.model = view.world * glm::translate(glm::mat4(1.0f), {0, 1.5f, 8});
  label.lineHeight = 1.5f;
  label.colour = {0, 1, 1, 1};
  renderer->drawText3D(view, std::vector<WorldText>{label});
  // A fireball ahead and low.
  auto fire = Material::create(ShaderKind::Explosion);
  fire->setTexture("_RampTex", proceduralTexture("ramp_fire"));
  const glm::vec3 fireCentre = screenToWorldPoint(view, {kW / 2.0f, 85, 12});
  fire->setVector("_SpherePos", glm::vec4(fireCentre, 0));
  fire->setFloat("_Radius", 0.5f);
  renderer->drawWorld({view.world, view.fovYDegrees, view.nearPlane, view.farPlane, false, 5.0f, view.viewportPixels,
                       ClearMode::Nothing},
                      std::vector<DrawItem>{{Mesh::primitive("sphere"), fire, trs(fireCentre, {3, 3, 3})}}, sun, Fog{});
  const Image img = renderer->readPixels();
  EXPECT_TRUE(img.writePng(outPath("overlays")));

  const glm::u8vec4 line = img.pixel(kW / 2 + 40, kH - 1 - 30);
  EXPECT_GT(line.r, 200);
  EXPECT_GT(line.b, 200);
  EXPECT_LT(line.g, 80);

  const glm::vec3 textCentre = worldToScreenPoint(view, glm::vec3(label.model[3]));
  int cyan = 0;
  for (int y = -25; y <= 25; ++y) {
    for (int x = -40; x <= 40; ++x) {
      const glm::u8vec4 p = at(img, textCentre + glm::vec3(x, y, 0));
      if (p.g > 200 && p.b > 200 && p.r < 80) ++cyan;
    }
  }
  if (Font::defaultFont()) {
    EXPECT_GT(cyan, 40);
  }

  const glm::u8vec4 fireball = at(img, worldToScreenPoint(view, fireCentre));
  EXPECT_GT(fireball.r, 200);
  EXPECT_GE(fireball.r, fireball.g);
  EXPECT_GE(fireball.g, fireball.b) << "hot colours from the ramp";
  // Towards its rim the fire is orange-red, not white.
  const glm::u8vec4 rim = at(img, worldToScreenPoint(view, fireCentre + glm::vec3(view.world[0]) * 1.1f));
  EXPECT_GT(rim.r, rim.b + 60);
}

TEST_F(RenderOffscreen, ChangedTexturesAndResizedFramebuffersShowUp) {
  auto tex = Texture::solid({255, 0, 0, 255});
  auto drawFullScreen = [&] {
    renderer->beginFrame(gl->sizePixels());
    GuiBatch gui;
    gui.begin(glm::vec2(gl->sizePixels()));
    gui.drawImage(tex, {0, 0, static_cast<float>(gl->sizePixels().x), static_cast<float>(gl->sizePixels().y)});
    renderer->drawGui(gui);
    return renderer->readPixels();
  };
  EXPECT_EQ(drawFullScreen().pixel(5, 5), glm::u8vec4(255, 0, 0, 255));
  tex->update(Image(2, 2, {0, 255, 0, 255}));
  EXPECT_EQ(drawFullScreen().pixel(5, 5), glm::u8vec4(0, 255, 0, 255)) << "the GPU copy follows the pixels";
  gl->resize(64, 48);
  const Image small = drawFullScreen();
  EXPECT_EQ(small.width(), 64);
  EXPECT_EQ(small.height(), 48);
  EXPECT_EQ(small.pixel(63, 47), glm::u8vec4(0, 255, 0, 255));
}

}  // namespace
}  // namespace sniper::render
