// How long `sniper certify` takes per level run: the cases of campaign level 1 (its bot win and its civilian hit),
// in process, as CI runs them. The aim is seconds per level, not minutes.
#include <benchmark/benchmark.h>

#include <sstream>

#include "runner/certify.hpp"

namespace {

void BM_CertifyCampaignLevelOne(benchmark::State& state) {
  sniper::CertifyOptions options;
  options.runs = {"campaign-1"};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (sniper::runCertify(options, out, err) != 0) state.SkipWithError("campaign level 1 did not certify");
  }
}
BENCHMARK(BM_CertifyCampaignLevelOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
