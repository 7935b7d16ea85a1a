// A drone bullet. When it is made it takes aim at one of two fixed points by the player ("FirePosition1" or
// "FirePosition2"), each bullet of a run a metre to one side of the last (0, +1, -1, 0, ...), is pushed once and
// goes 2 s later. A bullet that touches the player takes the scene's damage from the player's health (none while
// the bullet camera is on screen or after the decisive shot), and one that finds the health spent asks the level
// to fail. Any contact ends it.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class dronebulletmanage : public Component {
 public:
  float projectileSpeed = 100;  // force multiplier
  Ref<GameObject> sparkbullet;  // spark made where the fatal bullet hit
  float a_c_val_l = 1;          // offset that replaces the cycle's value 1
  float a_c_val_r = -1;         // offset that replaces the cycle's value 2
  Vec3 Target{0};               // the aim point, taken when the bullet is made
  bool qwe = false;             // aims at "FirePosition1" when set, else "FirePosition2"

  static float anglechange;       // offset of the latest bullet, carried over the whole program run
  static bool dronebulletkilled;  // a drone bullet found the player's health spent (never cleared)

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 private:
  bool done_ = false;
  void touched(GameObject& other);
};

}  // namespace sniper
