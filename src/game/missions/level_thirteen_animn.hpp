// The getaway on foot: on the runner himself, it logs every contact; when he touches the marker at his car's door
// ("CubeAnim") he is gone (his own object is removed) and the level fails at once, the target having got away.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class LevelThirteenAnimn : public Component {
 public:
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
