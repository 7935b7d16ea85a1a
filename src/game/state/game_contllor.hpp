// Switches between a settings panel and a menu panel.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class gameContllor : public Component {
 public:
  Ref<GameObject> settingPenal;
  Ref<GameObject> menuPenal;

  void start() override;
  void OnbuttonClick(int which);
};

}  // namespace sniper
