// A small stand-alone relative of the aim camera controller: it holds its object at its start rotation plus a
// decaying pitch kick.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class MouseLooking : public Component {
 public:
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float delayMouse = 3;
  float noiseX = 0.1f;
  float noiseY = 0.1f;
  bool Noise = false;

  float rotationX = 0;
  float rotationY = 0;
  float rotationXtemp = 0;
  float rotationYtemp = 0;
  Quat originalRotation{1, 0, 0, 0};
  float stunY = 0;
  float breathHolderValtarget = 1;
  float breathHolderVal = 1;

  void start() override;
  void update() override;

  void Stun(float val);
  void Holdbreath(float val);
};

}  // namespace sniper
