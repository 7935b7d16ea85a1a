/*
 * Advances a slider on every update, then leaves for the menu through a timed sequence.
 */
#include "game/state/load_scene.hpp"

#include "game/state/scene_list.hpp"
#include "platform/gui/slider.hpp"

namespace sniper {

void LoadScene::update() {
  Slider* s = slider.get();
  if (!s) return;
  // From empty, about 95 updates reach the threshold, roughly 1.6 s at 60 frames per second.
  s->setValue(s->value() + 0.01f);
  if (s->value() > 0.95f) startSequence(Menu());
}

Sequence LoadScene::Menu() {
  co_await waitSeconds(4);
  world().loadScene(kMenuScene);
}

SNIPER_BIND(LoadScene) { bind<LoadScene>("LoadScene").field("slider", &LoadScene::slider); }

}  // namespace sniper
