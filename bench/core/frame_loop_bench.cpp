// The cost of the frame loop (per component callback) and of loading the largest shipped scene.
#include <benchmark/benchmark.h>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"

namespace sniper {
namespace {

class Spinner : public Component {
 public:
  float speed = 45;
  void update() override { transform().rotate(Vec3(0, speed * world().deltaTime(), 0)); }
};
class Counter : public Component {
 public:
  int frames = 0;
  void lateUpdate() override { ++frames; }
};
class Idle : public Component {};

SNIPER_BIND(BenchComponents) {
  bind<Spinner>("BenchSpinner").field("speed", &Spinner::speed);
  bind<Counter>("BenchCounter").field("frames", &Counter::frames);
  bind<Idle>("BenchIdle");
}

// 1,000 objects with three components each; reports the time per component per frame.
void BM_FrameLoop(benchmark::State& state) {
  World world;
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    auto& o = world.createObject("Object" + std::to_string(i));
    o.addComponent<Spinner>();
    o.addComponent<Counter>();
    o.addComponent<Idle>();
  }
  world.step(1.0f / 60);
  for (auto _ : state) world.step(1.0f / 60);
  const double components = objects * 3.0;
  state.counters["per_component"] = benchmark::Counter(components * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Loads the shipped scene with the most content, from disk, each iteration (assets already made).
void BM_LoadLargestScene(benchmark::State& state) {
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  std::string largest;
  std::uintmax_t size = 0;
  for (const auto& name : lib.sceneNames()) {
    const auto s = std::filesystem::file_size(lib.root() / "scenes" / (name + ".json"));
    if (s > size) {
      size = s;
      largest = name;
    }
  }
  state.SetLabel(largest);
  {
    // Textures and sounds are made by code on first use; measure the loading, not that one-time work.
    World warm;
    lib.loadScene(warm, largest);
  }
  for (auto _ : state) {
    World world;
    lib.loadScene(world, largest);
    benchmark::DoNotOptimize(world.rootObjects().size());
  }
}
BENCHMARK(BM_LoadLargestScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
