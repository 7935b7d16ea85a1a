// Reading every generated sound and texture of the game back from a warm disk cache (the files in the page cache):
// what the first use of each asset costs once it has been made on an earlier start.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/synth.hpp"
#include "platform/core/asset_catalogue.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper {
namespace {

void BM_ReadEveryCachedAsset(benchmark::State& state, bool sounds) {
  const auto dir = std::filesystem::temp_directory_path() / ("sniper-asset-read-bench-" + std::to_string(getpid()));
  AssetCatalogue& catalogue = AssetCatalogue::shared();
  catalogue.setCacheFolder(dir);
  {
    AssetPrefetch prefetch;
    prefetch.finish();
  }
  std::vector<std::pair<int, std::string>> assets;
  const int kind = sounds ? synthClipKind() : render::proceduralTextureKind();
  for (std::string& name : catalogue.names(kind)) assets.emplace_back(kind, std::move(name));
  for (auto _ : state) {
    for (const auto& [kind, name] : assets) benchmark::DoNotOptimize(catalogue.load(kind, name));
  }
  state.counters["assets"] = static_cast<double>(assets.size());
  catalogue.setCacheFolder({});
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_ReadEveryCachedAsset, sounds, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadEveryCachedAsset, textures, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
