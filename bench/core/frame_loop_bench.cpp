// The cost of the frame loop itself, on worlds built for the purpose: how it grows with the number of objects, and
// that it does not grow with the depth of the hierarchy they sit in. Each object carries a component that turns
// it every frame, one that counts in lateUpdate and one with no callbacks at all, which is about the mix of a level.
// Also reports the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.hpp"
#include "platform/core/engine.hpp"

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

void addWork(GameObject& o) {
  o.addComponent<Spinner>();
  o.addComponent<Counter>();
  o.addComponent<Idle>();
}

// Runs steady frames of `world` and reports the time per object and the allocations per frame.
void runFrames(benchmark::State& state, World& world, int objects) {
  for (int i = 0; i < 10; ++i) world.step(1.0f / 60);
  const std::uint64_t allocationsBefore = bench::allocationCount();
  bench::countAllocations(true);
  for (auto _ : state) world.step(1.0f / 60);
  bench::countAllocations(false);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["per_object"] =
      benchmark::Counter(objects * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocationCount() - allocationsBefore) / frames;
}

// Objects side by side at the root, by count.
void BM_FrameLoop(benchmark::State& state) {
  World world;
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) addWork(world.createObject("Object" + std::to_string(i)));
  runFrames(state, world, objects);
}
BENCHMARK(BM_FrameLoop)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond);

// 4,096 objects in chains of the given depth (each object the child of the one before).
void BM_FrameLoopDepth(benchmark::State& state) {
  World world;
  constexpr int kObjects = 4096;
  const int depth = static_cast<int>(state.range(0));
  for (int chain = 0; chain < kObjects / depth; ++chain) {
    GameObject* parent = nullptr;
    for (int level = 0; level < depth; ++level) {
      GameObject& o = world.createObject("Object" + std::to_string(chain) + "_" + std::to_string(level), parent);
      addWork(o);
      parent = &o;
    }
  }
  runFrames(state, world, kObjects);
}
BENCHMARK(BM_FrameLoopDepth)->RangeMultiplier(4)->Range(1, 256)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper
