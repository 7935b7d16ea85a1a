// Frames per second of the largest shipped scene at 1280x720 through the software renderer (Mesa llvmpipe in an
// EGL offscreen context): the whole frame as the game draws it, scene gathering included.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/render_system.hpp"

namespace sniper {
namespace {

void BM_LargestShippedScene(benchmark::State& state) {
  auto gl = render::OffscreenGl::create(1280, 720);
  if (!gl) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  std::shared_ptr<render::Renderer> renderer = render::Renderer::create();
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  std::string largest;
  std::uintmax_t size = 0;
  for (const auto& name : lib.sceneNames()) {
    const auto s = std::filesystem::file_size(lib.root() / "scenes" / (name + ".json"));
    // A scene's prefabs count too: measure by what it loads.
    World probe;
    lib.loadScene(probe, name);
    const auto objects = probe.sceneObjects().size();
    if (objects > size) {
      size = objects;
      largest = name;
    }
    (void)s;
  }
  World world;
  world.setScreenSize(1280, 720);
  RenderSystem& render = RenderSystem::install(world);
  render.setRenderer(renderer);
  lib.loadScene(world, largest);
  world.step(1.0f / 60);
  for (auto _ : state) {
    render.drawNow(world);
    benchmark::DoNotOptimize(renderer->readPixels().width());
  }
  state.SetLabel(largest + ", " + std::to_string(size) + " objects");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LargestShippedScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sniper
