// The bullet-camera option of the pause panel and the settings panel: its button steps the player's setting
// (full, short, off; see bullet_cam_setting.hpp) and its label shows the current one, read again each time the panel
// shows.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class BulletCamOption : public Component {
 public:
  Ref<Text> label;  // shows "BULLET CAM: FULL" and the like

  void onEnable() override;

  // Full -> short -> off -> full, saved at once.
  void NextMode();
  // Shows the saved setting again (after something else changed it).
  void refresh();
};

}  // namespace sniper
