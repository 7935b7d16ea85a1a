// The hit-point keeper of a character: damage takes hit points away, and when they run out the character is
// swapped for one of its ragdoll templates, placed where the character stood. A character without ragdolls stays
// as it is at 0 hit points and takes no further damage.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class Status : public Component {
 public:
  std::vector<Ref<GameObject>> deadbody;  // ragdoll templates
  int hp = 100;                           // hit points

  // Takes `damage` hit points while any are left; at 0 or below the character dies as a random ragdoll. The
  // velocity (metres per second) is accepted for the callers' sake and has no effect.
  void ApplyDamage(int damage, Vec3 velosity);
  // The same, dying as the ragdoll at `deadIndex`.
  void ApplyDamage(int damage, Vec3 velosity, int deadIndex);
  // Replaces the character by the ragdoll template at `index`; nothing happens for an index outside deadbody.
  void Dead(int index);
  // Gives `dst` the position and rotation of `src` (the top object only).
  void CopyTransformsRecurse(const Transform& src, GameObject& dst);
  // For animation events: the event camera takes over from the action camera.
  void cameraactivate();

 private:
  bool takeDamage(int damage);
};

}  // namespace sniper
