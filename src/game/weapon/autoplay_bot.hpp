// The autoplay bot and the aiming aid of the automation script. The bot plays a level as a careful player would:
// it waits for the briefing to end, turns the real aim rig towards a living target's head, and fires through the
// input controller only while the rifle's aim ray rests on that target — never at a civilian — and has rested there
// a moment: a target stepping out from behind a post is not taken on the first frame the aim ray grazes past it. Tests
// and tools use it to prove that a level can be won. At a first-play gate (the player rig still off) it taps the start
// button.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class FPSController;

// Turns the rig's look targets so that its aim camera looks at `point`; true when there is a rig.
bool aimRigAt(World& world, Vec3 point);
// The point to aim at on an object: the centre of its first collider's object, else its position.
Vec3 aimPointOf(GameObject& object);

class AutoplayBot : public Component {
 public:
  float settleDegrees = 0.4f;   // fire only when the view is this close to where it is turning to
  float steadySeconds = 0.25f;  // ...and the aim ray has rested on the target this long (game seconds)

  // Set by --autoplay / "autoplay on": every rig that starts from then on plays by itself.
  static bool playsEveryLevel;

  void update() override;

 private:
  GameObject* pickTarget() const;
  bool briefingOver() const;

  double onTargetSince_ = -1;  // game time the aim ray came to rest on the target, or -1
};

}  // namespace sniper
