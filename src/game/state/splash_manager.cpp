/*
 * Cycles through a list of objects on a repeating timer, keeping at most one lit. Each tick clears
 * the whole row, lights the indexed entry if it is set, and advances the index.
 */
#include "game/state/splash_manager.hpp"

namespace sniper {

void SplashManager::start() {
  abc = 0;
  invokeRepeating("dots", 1, 0.5f);
}

void SplashManager::dots() {
  for (const auto& d : dotGO) {
    if (d) d->setActive(false);
  }
  if (abc >= 0 && abc < static_cast<int>(dotGO.size()) && dotGO[static_cast<size_t>(abc)]) {
    dotGO[static_cast<size_t>(abc)]->setActive(true);
  }
  abc += 1;
  // With three dots the index runs 0, 1, 2, 0; an empty list keeps it at 0.
  if (abc >= static_cast<int>(dotGO.size())) abc = 0;
}

SNIPER_BIND(SplashManager) {
  bind<SplashManager>("SplashManager")
      .field("dotGO", &SplashManager::dotGO)
      .field("abc", &SplashManager::abc)
      .op("dots", &SplashManager::dots);
}

}  // namespace sniper
