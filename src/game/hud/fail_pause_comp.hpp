// The ad moments of the result and pause panels: while such a panel is shown, the top corner banners and the large
// bottom-left one are up, and a panel that has stayed up for a couple of seconds asks for a video ad (or an
// interstitial), so the player sees what happened (MISSION FAILED, the paused level) before an ad covers it. A
// panel closed sooner asks for none.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class FAilPauseComp : public Component {
 public:
  // Real seconds a panel is up before its full-screen ad is asked for.
  static constexpr float kAdAfterSeconds = 2.0f;

  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  float adIn_ = -1;  // real seconds until the ad is asked for; negative when none is due
};

}  // namespace sniper
