// A path of waypoints for the PathMover: the object's children in order (their world positions), or, when the
// "points" list is given, those points in the path object's own space.
//
//   {"name": "CivilianPath1", "position": [10, 0, 4], "components": [{"type": "WaypointPath"}],
//    "children": [{"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [0, 0, 12]}, ...]}
//   {"name": "CarPath", "components": [{"type": "WaypointPath", "points": [[0, 0, 0], [0, 0, 40], [25, 0, 40]]}]}
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class WaypointPath : public Component {
 public:
  std::vector<Vec3> points;  // metres, in this object's space; empty: the children are the waypoints

  // The waypoints in world space, as they are now.
  std::vector<Vec3> waypoints() const;
  // Total length of the polyline through the waypoints, metres (with `closed`, back to the first as well).
  float length(bool closed = false) const;
};

}  // namespace sniper
