// An object that goes at its first contact of any kind.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class collisiondestroy : public Component {
 public:
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace sniper
