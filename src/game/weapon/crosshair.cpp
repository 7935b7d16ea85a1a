/*
 * Draws one texture, unscaled and centred on the screen, during the GUI pass.
 */
#include "game/weapon/crosshair.hpp"

#include "game/weapon/gun.hpp"
#include "platform/gui/gui.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

void Crosshair::onGUI() {
  if (!CrosshairImg || Gun::Zooming) return;
  // An object without a camera still draws; only a camera that is present but disabled suppresses
  // it.
  if (const Camera* cam = getComponent<Camera>(); cam && !cam->enabled()) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float tw = static_cast<float>(CrosshairImg->width()), th = static_cast<float>(CrosshairImg->height());
  Gui::setColor(Color{1, 1, 1, 0.8f});
  Gui::drawTexture(Rect{w * 0.5f - tw * 0.5f, h * 0.5f - th * 0.5f, tw, th}, CrosshairImg);
  // The colour outlasts this call, so later GUI drawing would otherwise inherit the 0.8 alpha.
  Gui::setColor(Color{1, 1, 1, 1});
}

SNIPER_BIND(Crosshair) { bind<Crosshair>("Crosshair").field("CrosshairImg", &Crosshair::CrosshairImg); }

}  // namespace sniper
