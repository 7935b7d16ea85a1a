// The player rig's rifle holder: keeps the rig's rifles, makes one of them live (the rifle number chosen in the
// shop when the level starts), and forwards the touch controls' shot, zoom and switch requests to it.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class Camera;
class Gun;

class GunHanddle : public Component {
 public:
  Ref<Camera> FPScamera;       // the aim camera
  std::vector<Ref<Gun>> Guns;  // the rig's rifles in scene order; the index is the rifle number
  int GunIndex = 0;            // the live rifle
  Ref<Gun> CurrentGun;

  static int gunnumber;             // the rifle number a rig switches to when it starts (0..5, set by the shop)
  static Ref<GunHanddle> Insatnce;  // the rifle holder that started last

  void start() override;

  void SwitchGun(int index);
  void SwitchGun();
  void Shoot();
  void Zoom();
  void ZoomEnd();
  void Reload();
  void ZoomAdjust(int delta);
  void HoldBreath(int noiseMult);
  void Hide(GameObject* object, bool show);
};

}  // namespace sniper
