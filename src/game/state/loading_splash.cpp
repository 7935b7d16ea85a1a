/*
 * Counts progress up to 100 using frame time and shows it as a fraction of 1.
 */
#include "game/state/loading_splash.hpp"

#include "game/state/scene_fill.hpp"

namespace sniper {

void LoadingSplash::update() {
  if (currentamount < 100) {
    currentamount += speed * world().deltaTime();
  } else {
    // Reached one update after the counter passes 100, so the full bar has already been set.
    world().loadScene(1);
  }
  setFill(loadingbar, currentamount / 100);
}

SNIPER_BIND(LoadingSplash) {
  bind<LoadingSplash>("LoadingSplash")
      .field("loadingbar", &LoadingSplash::loadingbar)
      .field("currentamount", &LoadingSplash::currentamount)
      .field("speed", &LoadingSplash::speed);
}

}  // namespace sniper
