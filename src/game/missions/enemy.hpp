// The runner: an escaped prisoner who runs from one random point of the map to the next, its "Run" clip playing
// (a body posed by the animator's "Speed" is given its pace in metres per second instead).
// Every frame it turns towards its destination and moves straight at it at `Speed`; `timethink` counts the frames
// left until it picks a new one (a whole number of metres in x and z inside its area, at its own height).
//
// Its area defaults to the whole map, x and z in -200..199. A scene smaller than that gives the playable streets
// instead, so that its runners stay where the player can see them:
//   {"type": "Enemy", "Myself": {"ref": "Prisoner 1"}, "areaMin": [-30, 20], "areaMax": [30, 120]}
//
// A runner that has been shot dead stays where it fell, and so does one the rifle holds for its shot (its animator
// switched off while the shot is in the air), so that the round finds it where it was aimed at.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Enemy : public Component {
 public:
  Ref<GameObject> Myself;  // carries the clip-based animation that plays "Run"
  float Speed = 3;         // metres per second
  Vec3 targetPosition{0};
  int timethink = 0;  // frames left until a new destination; 0 or less chooses at once
  // The area of the destinations, x and z, both ends included.
  Vec2 areaMin{-200, -200};
  Vec2 areaMax{199, 199};

  void start() override;
  void update() override;

 private:
  bool held() const;
  void run();
};

}  // namespace sniper
