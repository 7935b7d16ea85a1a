// The zoom slider: raising it from 0 lifts the scope a quarter second later and sets the rifle's zoom step from
// the slider value; back at 0 it drops the scope at once (and keeps it down while it rests there).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Slider;

class GunZoom : public Component {
 public:
  Ref<GameObject> Gun;  // the object carrying the rifle whose zoom step the slider sets
  Ref<Slider> ZoomSlider;
  bool flag = true;  // the slider may raise the scope again

  void update() override;
  void ScopeOn();
  void ScopeOff();
};

}  // namespace sniper
