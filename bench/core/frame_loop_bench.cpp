// The cost of the frame loop (per component callback) and of loading the first campaign level.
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

// Loads the first campaign level, the scene players load most, from disk each iteration (assets already made).
void BM_LoadLevel2(benchmark::State& state) {
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  const std::string scene = "Level2";
  {
    // Textures and sounds are made by code on first use; measure the loading, not that one-time work.
    World warm;
    lib.loadScene(warm, scene);
    state.SetLabel(scene + ", " + std::to_string(warm.sceneObjects().size()) + " objects");
  }
  for (auto _ : state) {
    World world;
    lib.loadScene(world, scene);
    benchmark::DoNotOptimize(world.rootObjects().size());
  }
}
BENCHMARK(BM_LoadLevel2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
