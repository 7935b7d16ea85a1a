// Mission 2's opening: an intro camera shows the street for 8 s with the player rig off; then gameplay comes on
// (the gameplay root, the player, the pause button) and, a second later, the rifles and the control canvas, and the
// manager removes its own object.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class StartManagerLeveltwo : public Component {
 public:
  Ref<GameObject> camerea;  // the intro camera
  Ref<GameObject> gamePlay;
  Ref<GameObject> player;
  Ref<GameObject> pause;  // the pause button
  Ref<GameObject> gun1;
  Ref<GameObject> gun2;
  Ref<GameObject> gun3;
  Ref<GameObject> gun4;
  Ref<GameObject> gun5;
  Ref<GameObject> gun6;
  Ref<GameObject> canvas2;           // the in-game controls, shown with the rifles
  Ref<AudioSource> soundController;  // the scene object "soundController"'s source

  static bool help;  // set by this manager's start: the intro always runs

  void awake() override;
  void start() override;
  void checkSetup(SetupReport& report) const override;

  void carcome();  // a hook 3 s into the intro; nothing happens there
  void GamePlayActive();
  void avd();
};

}  // namespace sniper
