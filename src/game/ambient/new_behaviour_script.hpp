// A showcase turntable: turns `gun1` about its own y axis at 25° per second of game time after every frame's
// updates, and paints `textureBG` over the whole screen in every GUI pass (a backdrop behind the turning model).
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class NewBehaviourScript : public Component {
 public:
  Ref<GameObject> gun1;  // the object to turn
  TextureRef textureBG;

  void lateUpdate() override;
  void onGUI() override;
};

}  // namespace sniper
