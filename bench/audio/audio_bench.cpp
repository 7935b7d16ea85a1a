// How long the game's sound catalogue takes to synthesise (on a start with an empty cache, so it must stay well under
// a second or two for the whole set) and what mixing a full voice pool costs on the loopback device.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/synth.hpp"

namespace sniper {
namespace {

void BM_SynthesizeWholeCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view name : synthClipNames()) benchmark::DoNotOptimize(synthesizeClip(name));
  }
}
BENCHMARK(BM_SynthesizeWholeCatalogue)->Unit(benchmark::kMillisecond);

void BM_SynthesizeClip(benchmark::State& state, std::string name) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeClip(name));
}
BENCHMARK_CAPTURE(BM_SynthesizeClip, shot_rifle5, std::string("shot_rifle5"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, explosion, std::string("explosion"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, city_loop, std::string("city_loop"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, music_menu, std::string("music_menu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, music_level, std::string("music_level"))->Unit(benchmark::kMillisecond);

// One 60 Hz frame of mix (735 frames) with every voice busy, half of them spatial.
void BM_LoopbackMixFullPool(benchmark::State& state) {
  auto device = AudioDevice::openLoopback();
  if (!device) {
    state.SkipWithError("no loopback device");
    return;
  }
  const auto clip = synthClip("city_loop");
  for (int i = 0; i < AudioDevice::kMaxVoices; ++i) {
    device->play(clip, {.gain = 0.5f,
                        .loop = true,
                        .spatial = i % 2 == 0,
                        .position = {static_cast<float>(i % 7) - 3.0f, 0.0f, static_cast<float>(i)}});
  }
  for (auto _ : state) benchmark::DoNotOptimize(device->render(735));
}
BENCHMARK(BM_LoopbackMixFullPool)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper
