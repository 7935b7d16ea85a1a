// Opens the level select on the page that holds the newest unlocked level, so its red marker is in view: whenever
// the panel is shown, the pages jump (without gliding) to that page.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class ScrollRectSnap;

class NewestLevelPage : public Component {
 public:
  Ref<ScrollRectSnap> scroller;
  int levelsPerPage = 10;

  void onEnable() override;
};

}  // namespace sniper
