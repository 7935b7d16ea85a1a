// A crosshair drawn at its own size in the middle of the screen, slightly see-through.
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
