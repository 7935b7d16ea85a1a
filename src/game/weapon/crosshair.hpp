// A crosshair drawn at its own size in the middle of the screen, slightly see-through. The player rig carries it on
// the aim camera: it is not drawn while the scope is up (the scope brings its own reticle) nor while a camera on its
// object is switched off (another camera has the view).
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class Crosshair : public Component {
 public:
  TextureRef CrosshairImg;
  void onGUI() override;
};

}  // namespace sniper
