// Frame cost through the software renderer (Mesa llvmpipe when there is no GPU) at 1280x720: a city of about 2,000
// boxes with 50 capsule characters under sky and fog, the same through a zoomed scope, and a GUI pass of 200
// images and 200 labels. Set SNIPER_RENDER_BENCH_SHOT=dir to keep the last frame of each as a PNG there.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "platform/render/gl_context.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/renderer.hpp"

namespace sniper::render {
namespace {

// Times complete frames of a seeded city and of a full-screen GUI grid, and the building of the
// GUI batch without a GL context. makeCity fills a City once, and runCity draws it from a fixed
// camera, so its frames differ only in the time passed to the renderer. The drawing benchmarks
// create a Gl first, skip if that yields no renderer, draw one frame outside the timed loop, and
// call glFinish in each iteration so that the queued rendering falls inside the measurement. The
// offscreen surface, the viewport and the GUI layout share the size below.
constexpr int kW = 1280, kH = 720;

// A linear congruential generator that relies on unsigned 32-bit wraparound. With the fixed seed
// each new Rng repeats the same sequence, which keeps runs comparable.
struct Rng {
  std::uint32_t s = 12345u;
  float next() {
    s = s * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and below 1. The first step from the seed gives s = 87628868, then 342300 / 16777216, about
    // 0.0204.
    return (s >> 8) / 16777216.0f;
  }
  float range(float a, float b) { return a + (b - a) * next(); }
};

// A point is scaled first, then turned about the Y axis by `yaw` degrees, then moved, so neither
// the scale nor the turn affects `pos`.
glm::mat4 trs(glm::vec3 pos, glm::vec3 scale, float yaw = 0.0f) {
  return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), pos), glm::radians(yaw), {0, 1, 0}), scale);
}

// Without `roof` the "_TopTex" slot is left unset.
std::shared_ptr<Material> surface(const char* texture, float metresPerRepeat, glm::vec4 tint = glm::vec4(1.0f),
                                  const char* roof = nullptr) {
  auto m = Material::create(ShaderKind::Lit, tint);
  m->setTexture(proceduralTexture(texture));
  if (roof) m->setTexture("_TopTex", proceduralTexture(roof));
  m->setWorldUv(metresPerRepeat);
  return m;
}

struct City {
  std::vector<DrawItem> items;
  LightSet lights;
  Fog fog;
  CameraView view;
};

// Every random choice comes from one Rng in sequence, so an added, removed or reordered draw
// changes all the buildings and people after it, and with them the workload being compared.
City makeCity() {
  City c;
  Rng rng;
  const auto box = Mesh::primitive("box");
  const std::vector<std::shared_ptr<Material>> facades = {
      surface("window_grid", 12.0f, glm::vec4(1.0f), "concrete"),
      surface("window_grid", 12.0f, {0.8f, 0.85f, 0.95f, 1}, "concrete"),
      surface("brick", 2.4f, glm::vec4(1.0f), "ground_asphalt"), surface("concrete", 8.0f),
      surface("window_grid", 10.0f, {1.0f, 0.9f, 0.8f, 1}, "concrete")};
  const auto roof = surface("concrete", 6.0f, {0.7f, 0.7f, 0.72f, 1});
  const auto street = surface("ground_asphalt", 8.0f);
  const auto grass = surface("grass", 6.0f);
  // A 44 x 44 grid of lots in blocks of 4 x 4 with streets between them: ~1,900 buildings plus roof units.
  const float lot = 16.0f, streetWidth = 14.0f;
  for (int bx = 0; bx < 11; ++bx) {
    for (int bz = 0; bz < 11; ++bz) {
      // Blocks repeat every 4 * 16 + 14 = 78 metres. Block (5, 2) therefore starts at x = -330 +
      // 390 = 60 and z = -80 + 156 = 76.
      const glm::vec2 blockOrigin(-330.0f + bx * (4 * lot + streetWidth), -80.0f + bz * (4 * lot + streetWidth));
      if (bx == 5 && bz == 2) {  // a park
        // Raised 2 cm so that the grass does not share a depth with the street plane at y = 0.
        c.items.push_back({Mesh::primitive("plane"), grass,
                           trs(glm::vec3(blockOrigin.x + 2 * lot, 0.02f, blockOrigin.y + 2 * lot), {6.4f, 1, 6.4f})});
        // The park takes the place of its block's 16 lots, leaving 120 * 16 = 1,920 buildings.
        continue;
      }
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
          const float w = rng.range(9.0f, 15.0f), d = rng.range(9.0f, 15.0f);
          // About one building in ten is a tower. The height uses two draws, one for the choice
          // and one for the value.
          const float h = rng.next() < 0.1f ? rng.range(45.0f, 90.0f) : rng.range(8.0f, 32.0f);
          const glm::vec3 pos(blockOrigin.x + (i + 0.5f) * lot, h * 0.5f, blockOrigin.y + (j + 0.5f) * lot);
          // A draw of 0.5 gives 0.5 * 5 = 2.5 and so facade 2. The modulo keeps the index in range
          // even if the product were to round up to 5.
          c.items.push_back({box, facades[static_cast<std::size_t>(rng.next() * facades.size()) % facades.size()],
                             trs(pos, {w, h, d})});
          if (rng.next() < 0.35f) {
            // For h = 20 the building's centre is at y = 10 and the roof unit's at 10 + 10 + 1 =
            // 21, so its 2 metres of height start at the roof.
            c.items.push_back({box, roof, trs(pos + glm::vec3(0, h * 0.5f + 1.0f, 0), {w * 0.3f, 2.0f, d * 0.3f})});
          }
        }
      }
    }
  }
  c.items.push_back({Mesh::primitive("plane"), street, trs({0, 0, 300}, {100, 1, 100})});
  // Fifty people on the streets nearest the player.
  const auto capsule = Mesh::primitive("capsule");
  const std::vector<std::shared_ptr<Material>> clothes = {Material::create(ShaderKind::Lit, {0.2f, 0.25f, 0.5f, 1}),
                                                          Material::create(ShaderKind::Lit, {0.6f, 0.15f, 0.1f, 1}),
                                                          Material::create(ShaderKind::Lit, {0.15f, 0.15f, 0.15f, 1}),
                                                          Material::create(ShaderKind::Lit, {0.8f, 0.75f, 0.6f, 1})};
  const auto skin = Material::create(ShaderKind::Lit, {0.85f, 0.65f, 0.5f, 1});
  const auto sphere = Mesh::primitive("sphere");
  for (int i = 0; i < 50; ++i) {
    const float x = rng.range(-60.0f, 60.0f);
    // Five rows of ten people, one block pitch apart: i = 7 falls in row 2, at z = 70 + 156 - 7 =
    // 219, give or take 4.
    const float z = 70.0f + (i % 5) * (4 * lot + streetWidth) - streetWidth * 0.5f + rng.range(-4.0f, 4.0f);
    c.items.push_back({capsule, clothes[i % clothes.size()], trs({x, 0.8f, z}, {0.5f, 0.8f, 0.5f})});
    c.items.push_back({sphere, skin, trs({x, 1.82f, z}, {0.26f, 0.26f, 0.26f})});
  }
  c.lights.directional.push_back({{0.45f, -0.75f, 0.5f}, {1.0f, 0.95f, 0.85f}, 1.0f});
  c.fog = {true, FogMode::Linear, {0.68f, 0.75f, 0.82f}, 80.0f, 700.0f, 0.0f};
  // A sniper on a rooftop at the south edge, looking north over the city.
  c.view.world =
      glm::translate(glm::mat4(1.0f), {0, 38, -40}) * glm::rotate(glm::mat4(1.0f), glm::radians(14.0f), {1, 0, 0});
  // A starting value only: runCity replaces it before the first draw.
  c.view.fovYDegrees = 60.0f;
  c.view.nearPlane = 0.3f;
  c.view.farPlane = 900.0f;
  c.view.viewportPixels = {0, 0, kW, kH};
  return c;
}

// The declaration order matters, because the renderer's initialiser reads `context`. Either
// failure leaves `renderer` null, so callers need to test only that. The destructor releases the
// renderer while the context still exists.
struct Gl {
  std::unique_ptr<OffscreenGl> context = OffscreenGl::create(kW, kH);
  std::unique_ptr<Renderer> renderer = context ? Renderer::create() : nullptr;
  ~Gl() { renderer.reset(); }
};

// Reads back the last frame, so it must run while the Gl is alive, and after the timed loop to
// keep the readback and PNG writing out of the figure.
void keepShot(Renderer& r, const char* name) {
  if (const char* dir = std::getenv("SNIPER_RENDER_BENCH_SHOT")) r.readPixels().writePng(std::string(dir) + "/" + name);
}

void runCity(benchmark::State& state, float fov, const char* shot) {
  Gl gl;
  if (!gl.renderer) {
    state.SkipWithError("no headless OpenGL context");
    return;
  }
  City city = makeCity();
  city.view.fovYDegrees = fov;
  float t = 0.0f;
  // One untimed frame: uploads, mipmaps and llvmpipe's shader compilation happen on first use.
  gl.renderer->beginFrame({kW, kH});
  gl.renderer->drawWorld(city.view, city.items, city.lights, city.fog);
  glFinish();
  for (auto _ : state) {
    gl.renderer->beginFrame({kW, kH});
    gl.renderer->setTime(t += 1.0f / 30.0f);
    gl.renderer->drawWorld(city.view, city.items, city.lights, city.fog);
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["items"] = static_cast<double>(city.items.size());
  state.counters["drawn"] = gl.renderer->stats().itemsDrawn;
  state.counters["draw_calls"] = gl.renderer->stats().drawCalls;
  keepShot(*gl.renderer, shot);
}

void BM_CityFrame(benchmark::State& state) { runCity(state, 60.0f, "city.png"); }
// Narrowing the view from 60 to 8 degrees magnifies about tan(30°) / tan(4°) = 8.3 times.
void BM_CityFrameScoped(benchmark::State& state) { runCity(state, 8.0f, "city_scoped.png"); }

// Lays out 20 columns of 64 by 10 rows of 72 pixels, which fills 1280x720 exactly. Item 27 is in
// column 7, row 1, so its cell starts at (448, 72). `icons` must not be empty, since its size is
// the divisor that picks each image.
void buildHud(GuiBatch& gui, Font* font, const std::vector<std::shared_ptr<Texture>>& icons) {
  gui.begin({kW, kH});
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>((i % 20) * 64), y = static_cast<float>((i / 20) * 72);
    gui.drawImage(icons[i % icons.size()], {x + 8, y + 4, 48, 48}, {.colour = {1, 1, 1, 0.9f}});
    gui.drawText(font, "Lv " + std::to_string(i), {x, y + 52, 64, 18},
                 {.pixelSize = 14, .align = TextAlign::MiddleCentre});
  }
}

void BM_GuiPass(benchmark::State& state) {
  Gl gl;
  if (!gl.renderer) {
    state.SkipWithError("no headless OpenGL context");
    return;
  }
  std::vector<std::shared_ptr<Texture>> icons;
  for (const char* n : {"icon_fire", "icon_zoom", "icon_coin", "icon_lock", "button", "pad_knob"}) {
    icons.push_back(proceduralTexture(n));
  }
  Font* font = Font::defaultFont().get();
  GuiBatch gui;
  buildHud(gui, font, icons);
  gl.renderer->drawGui(gui);
  glFinish();
  for (auto _ : state) {
    gl.renderer->beginFrame({kW, kH});
    // No world is drawn beneath the GUI, so the clear gives the translucent icons the same
    // background in every frame.
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Rebuilt inside the loop, so the time covers laying out the batch as well as drawing it.
    buildHud(gui, font, icons);
    gl.renderer->drawGui(gui);
    glFinish();
  }
  state.counters["draw_calls"] = gl.renderer->stats().drawCalls;
  keepShot(*gl.renderer, "gui.png");
}

// The CPU half of the GUI pass alone: what a headless run pays.
void BM_GuiBatchBuild(benchmark::State& state) {
  std::vector<std::shared_ptr<Texture>> icons = {proceduralTexture("icon_fire"), proceduralTexture("icon_zoom")};
  Font* font = Font::defaultFont().get();
  GuiBatch gui;
  for (auto _ : state) {
    buildHud(gui, font, icons);
    benchmark::DoNotOptimize(gui.vertices().data());
  }
}

// Wall time is used for the drawing benchmarks because llvmpipe shades on its own threads, whose
// work the main thread's processor time would miss. The batch build below has no such work and
// keeps the default.
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CityFrameScoped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiPass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiBatchBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper::render
