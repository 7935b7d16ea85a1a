// The scripted bullet camera that rides the decisive bullet. For now it holds the target the rifle hands it.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class myActionCam : public Component {
 public:
  Ref<GameObject> enemy;  // the object the decisive shot's aim ray rests on
};

}  // namespace sniper
