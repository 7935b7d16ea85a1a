// The input service under a flood: one frame applying n queued events (a replay that holds them all before one
// frame, a device gone wild). Each kind of flood should cost the same per event however many there are.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

enum class Flood { Fingers, DeviceFingers, KeyPresses };

void frameOf(benchmark::State& state, Flood flood) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    Input& input = world.addSystem(std::make_unique<Input>());
    world.setScreenSize(800, 600);
    for (int i = 0; i < n; ++i) {
      input::QueuedEvent e;
      switch (flood) {
        case Flood::Fingers:
          e.code = i;  // a new finger every time
          break;
        case Flood::DeviceFingers:
          e.space = input::Space::NormalizedTopLeft;
          e.fromDevice = true;
          e.deviceFinger = i;
          break;
        case Flood::KeyPresses:
          e.kind = input::EventKind::Key;
          e.code = 1;
          e.down = i % 2 == 0;  // each waits for the next frame
          break;
      }
      input.queueRecorded(e);
    }
    state.ResumeTiming();
    // Key presses take a frame each; a hundred frames show whether what waits is copied every frame.
    for (int f = 0; f < (flood == Flood::KeyPresses ? 100 : 1); ++f) world.step(1.0f / 60);
    benchmark::DoNotOptimize(input.touchCount());
  }
  state.SetComplexityN(n);
}

void BM_FrameOfLandingFingers(benchmark::State& state) { frameOf(state, Flood::Fingers); }
void BM_FrameOfLandingDeviceFingers(benchmark::State& state) { frameOf(state, Flood::DeviceFingers); }
void BM_FramesOfWaitingKeyPresses(benchmark::State& state) { frameOf(state, Flood::KeyPresses); }

BENCHMARK(BM_FrameOfLandingFingers)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_FrameOfLandingDeviceFingers)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_FramesOfWaitingKeyPresses)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace sniper
