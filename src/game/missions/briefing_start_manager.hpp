// The opening shared by missions 3 to 6: a class-wide gate `help`. With the gate clear (as it always is when a
// mission is loaded: nothing in the game sets it) gameplay starts in the first frame and the rifles a second later.
// With it set the manager types a briefing letter by letter, and the scene's Play button (which shows once the
// text is complete, and in mission 6 after 6.5 s anyway) must call GamePlayActive.
//
// Each mission's manager is a small subclass that owns its gate and says how its opening differs.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class BriefingStartManager : public Component {
 public:
  Ref<GameObject> gamePlay;  // gameplay root, inactive until gameplay starts
  Ref<GameObject> player;    // the player rig, inactive until gameplay starts
  Ref<GameObject> playBtn;   // ends the briefing
  Ref<GameObject> gun1;
  Ref<GameObject> gun2;
  Ref<GameObject> gun3;
  Ref<GameObject> gun4;
  Ref<GameObject> gun5;
  Ref<GameObject> gun6;
  Ref<GameObject> cam;      // the briefing camera; the typing clicks play where it stands
  Ref<GameObject> canvas2;  // the in-game controls, shown with the rifles
  Ref<GameObject> panel;    // the briefing panel (mission 3 has none)
  Ref<GameObject> pause;    // the pause button
  Ref<Text> AllText;        // the briefing being typed; starts empty
  std::string message;      // the whole briefing
  float letterPause = 2;    // seconds between two typed letters
  ClipRef typingSound;
  Ref<AudioSource> soundController;  // found on "soundController"; plays when the text is complete

  void awake() override;
  void start() override;
  void update() override;
  void checkSetup(SetupReport& report) const override;

  void timecall();
  void typingstart();
  void startshow();
  void GamePlayActive();
  void avd();

 protected:
  struct Opening {
    bool hasPanel = true;        // the briefing shows a panel
    bool showsPlayLate = false;  // the Play button comes 6.5 s after start even while typing goes on
    bool endsItself = false;     // gameplay and the rifles each deactivate the manager's own object
    bool backKeyLeaves = false;  // during the briefing the back key returns to the menu
  };
  BriefingStartManager(Opening opening, float defaultLetterPause);
  virtual bool& helpGate() = 0;

 private:
  Opening opening_;
  Sequence type();
};

}  // namespace sniper
