// On ragdoll templates: the object the ragdoll stands for (and the bullet-time camera may look at), its own
// topmost ancestor unless set.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class AS_RagdollReplace : public Component {
 public:
  Ref<GameObject> LootAtObject;

  void start() override;
};

}  // namespace sniper
