// The zoom slider: raising it from 0 lifts the scope a quarter second later and sets the rifle's zoom step from
// the slider value; back at 0 it drops the scope at once (and keeps it down while it rests there). Without a Gun
// object it steps the live rifle of the rig that started last, so a rifle switched to or bought in the shop zooms
// too.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Gun;
class Slider;

class GunZoom : public Component {
 public:
  Ref<GameObject> Gun;  // the object carrying the rifle whose zoom step the slider sets; unset: the live rifle
  Ref<Slider> ZoomSlider;
  bool flag = true;  // the slider may raise the scope again

  void update() override;
  // Taken by a scene, the slider replaces the zoom pad and the scope button: at 0 it holds the scope down.
  void checkSetup(SetupReport& report) const override;
  void ScopeOn();
  void ScopeOff();

 private:
  sniper::Gun* steppedRifle() const;
};

}  // namespace sniper
