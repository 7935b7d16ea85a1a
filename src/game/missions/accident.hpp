// A car's crash with a hydrant: every contact is logged; hitting "Hydrant_1" sets the steam spraying and, 2 s
// later, lets the driver out.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Accident : public Component {
 public:
  Ref<GameObject> SteamSpray;
  Ref<GameObject> driver;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

  void activePlayer();

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
