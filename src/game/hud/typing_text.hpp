// The typed mission briefing on the objective panel: the briefing of the stored campaign level appears letter by
// letter with a typewriter sound. Hiding the panel stops the typing and the sound; while time stands still (the
// level held behind the load ad, or paused) nothing is typed, and the sound waits too.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class TypingText : public Component {
 public:
  float TimePause = 0.0001f;  // seconds of game time between letters: one a frame with the default
  Ref<AudioSource> tytext;    // the typing sound
  Ref<Text> DlgBar_Text;
  std::string CharText;       // the letters of the chosen briefing
  std::string Complete_Text;  // what has been typed so far

  void start() override;
  void update() override;
  void onDisable() override;

  void ShowDlgBar(std::string text);

  // The briefing of a campaign level, or empty outside 1..20.
  static std::string_view briefing(int campaignLevel);

 private:
  Sequence type();
  bool soundHeld_ = false;
};

}  // namespace sniper
