/*
 * Steps the saved bullet-camera mode on request and writes its name to the label, keeping no copy
 * of the mode.
 */
#include "game/bulletcam/bullet_cam_option.hpp"

#include "game/bulletcam/bullet_cam_setting.hpp"
#include "platform/gui/text.hpp"

namespace sniper {

void BulletCamOption::onEnable() { refresh(); }

void BulletCamOption::NextMode() {
  setBulletCamMode(world(), nextBulletCamMode(bulletCamMode(world())));
  // The label reads the saved mode, so the write has to come first.
  refresh();
}

void BulletCamOption::refresh() {
  if (Text* text = label.get()) text->setText("BULLET CAM: " + bulletCamModeName(bulletCamMode(world())));
}

SNIPER_BIND(BulletCamOption) {
  bind<BulletCamOption>("BulletCamOption")
      .field("label", &BulletCamOption::label)
      .op("NextMode", &BulletCamOption::NextMode);
}

}  // namespace sniper
