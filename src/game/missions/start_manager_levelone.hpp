// Mission 1's opening: a full-screen picture over the scene fades from its start opacity; once it is down to 0.35
// the gameplay root, the rifles and the player come on and the manager removes its own object (with the picture,
// when the picture lives under it). The first-play gate (FirstTime) may hold the manager off until a tap.
#pragma once

#include <vector>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Image;

class StartManagerLevelone : public Component {
 public:
  Ref<GameObject> gamePlay;          // gameplay root, inactive until gameplay starts
  Ref<GameObject> player;            // the player rig, inactive until gameplay starts
  Ref<Image> imgColor;               // the picture covering the screen
  Color clrww;                       // its colour at start, then its fading colour
  std::vector<Ref<GameObject>> gun;  // the six rifle objects, their Gun components off until gameplay starts
  Ref<AudioSource> bgmusic;          // the audio source of the scene object "BG"

  void start() override;
  void checkSetup(SetupReport& report) const override;

  // One fade step: 0.01 less opacity while above 0.35; at 0.35 or below gameplay starts.
  void qwee();
  void GamePlayActive();
};

}  // namespace sniper
