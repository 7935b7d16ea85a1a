// The older level-select screen, kept for its saved counters: on the first run it writes "once", "Level" and
// "CurrentLevel" (the in-level menu button advances the last two), and on its first frame it hides lock icons
// 0..Level. Its two page buttons switch between its two stages.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class levelSelection : public Component {
 public:
  std::vector<Ref<GameObject>> locks;
  std::vector<Ref<GameObject>> levelStages;  // the screen's two pages
  int lvl = 0;                               // "Level" as read at start
  bool islvlupdate = false;                  // the locks were applied

  void start() override;
  void update() override;

  void UnlockLevel();
  void Counter(int page);
};

}  // namespace sniper
