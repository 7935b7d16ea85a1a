// Level2, the scene players spend their time in, drawn as the game draws it through the software renderer (Mesa
// llvmpipe in an EGL offscreen context) at 640x360, 1280x720 and 1920x1080: the whole frame, scene gathering and
// the GUI included, finished with glFinish as a window's swap would. `submit_ms` is the main thread's processor time
// in the calls that gather the scene and hand it to GL (llvmpipe transforms and bins the triangles there; it shades
// the pixels on its own threads). The third
// argument is the render scale in percent (100: the 3D view at the window's size), the fourth and fifth 1 with
// anti-aliasing and with the sun's shadow map (as the game draws) and 0 without. SNIPER_RENDER_BENCH_SHOT=dir keeps
// the last frame of each run as a PNG there. `cpu_ms` is the processor time of all threads per frame: the machine is
// shared, so it is the steadier figure when comparing two builds.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/render_system.hpp"

namespace sniper {
namespace {

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

constexpr const char* kScene = "Level2";

void BM_Level2Frame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const float scale = static_cast<float>(state.range(2)) / 100.0f;
  const bool antiAliasing = state.range(3) != 0;
  const bool shadows = state.range(4) != 0;
  auto gl = render::OffscreenGl::create(w, h);
  if (!gl) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  std::shared_ptr<render::Renderer> renderer = render::Renderer::create();
  if (!renderer) {
    state.SkipWithError("the renderer's shaders do not build");
    return;
  }
  renderer->setAntiAliasing(antiAliasing);
  renderer->setShadows(shadows);
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  World world;
  world.setScreenSize(w, h);
  RenderSystem& render = RenderSystem::install(world);
  render.setRenderer(renderer);
  render.setRenderScale({false, scale});
  lib.loadScene(world, kScene);
  world.step(1.0f / 60);
  // One untimed frame: uploads, mipmaps and llvmpipe's shader compilation happen on first use.
  render.drawNow(world);
  glFinish();
  double submitSeconds = 0;
  const double cpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    const double t0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    render.drawNow(world);
    submitSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
    glFinish();
  }
  const double allSeconds = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
  const auto n = static_cast<double>(state.iterations());
  state.SetLabel(std::string(kScene) + ", " + std::to_string(world.sceneObjects().size()) + " objects");
  state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["submit_ms"] = n > 0 ? submitSeconds * 1000.0 / n : 0.0;
  state.counters["cpu_ms"] = n > 0 ? allSeconds * 1000.0 / n : 0.0;
  state.counters["draw_calls"] = renderer->stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
  state.counters["shadow_casters"] = renderer->stats().shadowCasters;
  if (const char* dir = std::getenv("SNIPER_RENDER_BENCH_SHOT")) {
    renderer->readPixels().writePng(std::string(dir) + "/level2_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                                    std::to_string(state.range(2)) + "_" + std::to_string(state.range(3)) +
                                    std::to_string(state.range(4)) + ".png");
  }
}
BENCHMARK(BM_Level2Frame)
    ->Args({640, 360, 100, 1, 1})
    ->Args({1280, 720, 100, 0, 0})
    ->Args({1280, 720, 100, 1, 0})
    ->Args({1280, 720, 100, 0, 1})
    ->Args({1280, 720, 100, 1, 1})
    ->Args({1920, 1080, 100, 1, 1})
    ->Args({1280, 720, 75, 1, 1})
    ->Args({1920, 1080, 50, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace sniper
