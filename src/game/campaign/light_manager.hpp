// A blinking light: dark for the first second, then lit for 1 s and dark for 1.5 s, over and over for the life of
// the scene, in game time. LightOn and LightOff are also the scene's to call; each sets the next step going, so a
// scene that calls one starts a second rhythm beside the first.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class LightManager : public Component {
 public:
  Ref<GameObject> yellowLight;  // the lamp, shown while lit

  void start() override;
  void checkSetup(SetupReport& report) const override;

  void LightOn();
  void LightOff();
};

}  // namespace sniper
