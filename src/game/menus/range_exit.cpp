/*
 * Loads the menu scene once: leaving_ is never cleared, so a second press or click before the
 * scene changes does nothing.
 */
#include "game/menus/range_exit.hpp"

#include "game/state/scene_list.hpp"
#include "platform/input/input.hpp"

namespace sniper {

void RangeExit::lateUpdate() {
  if (Input* in = Input::current(); in && in->backPressed()) BackToMenu();
}

void RangeExit::BackToMenu() {
  if (leaving_) return;
  leaving_ = true;
  world().setTimeScale(1);
  world().loadScene(kMenuScene);
}

SNIPER_BIND(RangeExit) { bind<RangeExit>("RangeExit").op("BackToMenu", &RangeExit::BackToMenu); }

}  // namespace sniper
