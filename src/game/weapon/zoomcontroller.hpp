// The rotating zoom dial: a finger sliding right-and-down over the dial area steps the live rifle's zoom up,
// left-and-up steps it down; while the scope is up the dial face is drawn turned by its angle.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class Gun;

class zoomcontroller : public Component {
 public:
  Ref<Gun> zoom;  // the rifle it steps
  TextureRef xx;  // the face drawn now
  TextureRef x2;  // low, middle and high settings
  TextureRef x3;
  TextureRef x4;
  int rotAngle = 0;  // degrees, a multiple of 3 from 0 to 21
  Vec2 pivotPoint{0};
  Rect AreaTouch;

  void onEnable() override;
  void start() override;
  void update() override;
  void onGUI() override;
  // Taken by a scene, the dial needs a mission start manager there: it disables the live rifle when it starts.
  void checkSetup(SetupReport& report) const override;
};

}  // namespace sniper
