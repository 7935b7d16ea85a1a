// A civilian end marker: the first civilian that touches it (any marker of this class, once per level) asks the
// level to fail.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class CheckEnd : public Component {
 public:
  static bool touchbody;  // a civilian has touched a marker of this class in this level

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
