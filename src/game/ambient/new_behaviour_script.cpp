/*
 * Does two separate jobs, each skipped while its field is empty: turning the model after the
 * frame's updates and painting the backdrop in the GUI pass.
 */
#include "game/ambient/new_behaviour_script.hpp"

#include "platform/gui/gui.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerSecond = 25;

}  // namespace

void NewBehaviourScript::lateUpdate() {
  if (GameObject* o = gun1.get()) o->transform().rotate(Vec3(0, 1, 0), kDegreesPerSecond * world().deltaTime());
}

void NewBehaviourScript::onGUI() {
  if (!textureBG) return;
  // The screen size is read on every pass, so the backdrop still fills a resized window.
  Gui::drawTexture({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, textureBG);
}

SNIPER_BIND(NewBehaviourScript) {
  bind<NewBehaviourScript>("NewBehaviourScript")
      .field("gun1", &NewBehaviourScript::gun1)
      .field("textureBG", &NewBehaviourScript::textureBG);
}

}  // namespace sniper
