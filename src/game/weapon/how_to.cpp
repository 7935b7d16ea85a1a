/*
 * Steps the action camera's preset on each press of F and shows the resulting name in a box.
 */
#include "game/weapon/how_to.hpp"

#include "game/bulletcam/as_action_camera.hpp"
#include "platform/gui/gui.hpp"
#include "platform/input/input.hpp"

namespace sniper {

void HowTo::update() {
  Input* in = Input::current();
  if (!in || !in->getKeyDown("f")) return;
  auto* cam = world().findObjectOfType<AS_ActionCamera>();
  if (!cam) return;
  cam->PresetIndex += 1;
  presetname = "Preset " + std::to_string(cam->PresetIndex);
  // Past the last preset the index becomes -1, shown as random. With three presets, presses from
  // -1 give 0, 1, 2, then -1 again.
  if (cam->PresetIndex >= static_cast<int>(cam->ActionPresets.size())) {
    cam->PresetIndex = -1;
    presetname = "Random Presets";
  }
}

void HowTo::onGUI() {
  Gui::box(Rect{20, 20, 300, 170},
           "Bullet camera\n\nManual fire mode: the decisive shot\nrides the bullet to its target.\n\n"
           "F: next camera preset\n\n" +
               presetname);
}

SNIPER_BIND(HowTo) { bind<HowTo>("HowTo").field("presetname", &HowTo::presetname); }

}  // namespace sniper
