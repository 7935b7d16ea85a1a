// The ad moments of the result and pause panels: while such a panel is shown, the top corner banners and the large
// bottom-left one are up, and showing it asks for a video ad (or an interstitial).
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class FAilPauseComp : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace sniper
