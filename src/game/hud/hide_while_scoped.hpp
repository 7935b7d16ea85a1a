// Hides parts of the level HUD while the live rifle's scope is up. The scope's lens is clear, so whatever the HUD
// draws under it (the level, score, cash and health read-outs at the top left) would show inside the scope view;
// they step aside while it is up and come back when it drops. The HUD's controls stay: they draw above the scope.
//
// Content (on an object that stays active, such as the HUD's canvas):
//   {"type": "HideWhileScoped", "targets": [{"ref": "HUD/Gameplay/Score"}, {"ref": "HUD/Gameplay/Cash"}]}
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class HideWhileScoped : public Component {
 public:
  std::vector<Ref<GameObject>> targets;

  // Each GUI pass, so a scope raised by a button in this frame's layout pass is seen before anything is painted.
  void onGUI() override;

 private:
  std::vector<Ref<GameObject>> hidden_;  // what this component hid, and so puts back
};

}  // namespace sniper
