// The stand-in of a level scene whose content has not landed yet: the scene holds this in place of its level
// controller, so a player who reaches it (from the level select, or started straight in it) is told the level is
// not built yet instead of facing a black screen, and the back key (Escape on desktop) or the notice's button takes
// them back to the menu's level select. Each scene drops it when its real content replaces the placeholder.
//
// Content (the whole placeholder scene):
//   {"objects": [{"name": "Level Not Built", "components": [{"type": "LevelNotBuilt"}]}]}
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class LevelNotBuilt : public Component {
 public:
  void start() override;
  void lateUpdate() override;
  void onGUI() override;

  // Back to the menu, opened on the level select.
  void BackToMenu();

  const std::string& title() const { return title_; }

 private:
  std::string title_;  // "LEVEL 3": the campaign level this scene plays, or the scene's name
  bool leaving_ = false;
};

}  // namespace sniper
