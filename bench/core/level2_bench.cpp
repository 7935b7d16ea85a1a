// Campaign level 1 ("Level2") as the headless program runs it: the simulation frame (every engine service but no
// drawing), and loading the scene from disk.
//
// The frame benchmark plays the level from a fresh load: one second for the briefing, the player accepts it, one
// more second, then it measures the next ten seconds of play, frame by frame, and starts over with a fresh load,
// so that every measured frame is one of the same stretch of play. It counts the heap allocations of every frame and
// of the steady ones (those that make, wake and destroy no object).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "alloc_counter.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/app/os_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "runner/options.hpp"
#include "runner/platform_setup.hpp"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kLevel = "Level2";

// A world with the headless program's services and the level loaded, briefed and accepted.
struct PlayedLevel {
  std::unique_ptr<World> world;
  std::unique_ptr<Platform> platform;

  explicit PlayedLevel(ContentLibrary& content) {
    world = std::make_unique<World>();
    world->setConsoleSink({});
    world->random().seed(12345);
    world->prefs().setInt("NewLevels", 1);
    Options options;
    options.headless = true;
    std::ostringstream err;
    platform = makePlatform(*world, options, err);
    content.install(*world);
    world->loadSceneNow(kLevel);
    for (int i = 0; i < 60; ++i) world->step(kFrame);
    for (GameObject* o : world->sceneObjects()) {
      for (const auto& c : o->components()) {
        if (c->alive() && c->typeInfo() && c->typeInfo()->name == "UserInterface") Registry::get().call(*c, "OkBtn");
      }
    }
    for (int i = 0; i < 60; ++i) world->step(kFrame);
  }
  ~PlayedLevel() {
    platform.reset();
    world.reset();
  }
};

void BM_Level2Frame(benchmark::State& state) {
  Registry::get().types();
  setOpenWebPageDryRun(true);
  BuildSettings::setCurrent(BuildSettings::load(std::filesystem::path(SNIPER_CONTENT_DIR) / "settings.json"));
  ContentLibrary content(SNIPER_CONTENT_DIR);
  auto level = std::make_unique<PlayedLevel>(content);
  constexpr int kFramesPerPlay = 600;
  int frame = 0;
  std::uint64_t allocations = 0, allocatingFrames = 0, steadyFrames = 0, steadyAllocations = 0;
  for (auto _ : state) {
    if (frame == kFramesPerPlay) {
      state.PauseTiming();
      level.reset();
      Registry::get().resetStatics();
      level = std::make_unique<PlayedLevel>(content);
      frame = 0;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::allocationCount();
    const std::uint64_t makeup = level->world->makeupChanges();
    bench::countAllocations(true);
    level->world->step(kFrame);
    bench::countAllocations(false);
    const std::uint64_t made = bench::allocationCount() - before;
    allocations += made;
    allocatingFrames += made > 0 ? 1 : 0;
    if (level->world->makeupChanges() == makeup) {
      ++steadyFrames;
      steadyAllocations += made;
    }
    ++frame;
  }
  state.SetLabel(std::to_string(level->world->sceneObjects().size()) + " objects");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  // The share of frames that allocate at all: only those where something happens (an object made, a text changed).
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / frames;
  // A steady frame makes, wakes and destroys nothing (most frames: a car starting on its route, a spark of a drone's
  // hit are not steady); what it draws, hears, touches and says must come from memory already held.
  state.counters["allocs_per_steady_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
  state.counters["steady_frames"] = static_cast<double>(steadyFrames) / frames;
  level.reset();
  Registry::get().resetStatics();
}
BENCHMARK(BM_Level2Frame)->Unit(benchmark::kMicrosecond);

// Loads the level from disk into a bare world each iteration (its textures and sounds made once beforehand).
void BM_LoadLevel2(benchmark::State& state) {
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  {
    // Textures and sounds are made by code on first use; measure the loading, not that one-time work.
    World warm;
    lib.loadScene(warm, kLevel);
  }
  size_t objects = 0;
  for (auto _ : state) {
    World world;
    lib.loadScene(world, kLevel);
    objects = world.sceneObjects().size();
    benchmark::DoNotOptimize(objects);
  }
  state.SetLabel(std::string(kLevel) + ", " + std::to_string(objects) + " objects");
  Registry::get().resetStatics();
}
BENCHMARK(BM_LoadLevel2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
