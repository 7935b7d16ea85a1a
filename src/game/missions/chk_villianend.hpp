// A boss end marker: the first time the boss touches it (any marker of this class, once per level) the level is
// asked to fail.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Chk_Villianend : public Component {
 public:
  static bool touchbody;  // the boss has touched a marker of this class in this level

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
