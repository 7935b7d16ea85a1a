// The waypoint mover of walking characters and vehicles: travels along a WaypointPath at a speed in metres per
// second of game time, once, in a loop or back and forth, and calls operations by name when it reaches given
// waypoints. It moves its object's transform in update(), so an object with a kinematic collider carries it along
// (the physics reads the transform at each step); turned off (the component flag or an inactive object) it stands
// still and carries on from there when turned back on.
//
// Content:
//   {"type": "PathMover", "path": {"ref": "Paths/Civilian1"}, "speed": 2, "loopType": "PingPong",
//    "startOnAwake": true, "moveToPath": false, "closeLoop": false, "orientToPath": true, "orientYawOnly": true,
//    "events": [{"waypoint": 3, "call": {"target": {"ref": "Level3Script"}, "component": "CivilianKillr",
//                                        "op": "civiliandeath"}}]}
// or, for a route that nothing else shares, its points in world space on the mover itself:
//   {"type": "PathMover", "route": [[-9, 0.16, 10], [-9.2, 0.16, 80]], "speed": 2, "loopType": "PingPong"}
//
// The waypoints are read from the path (or the route, when there is no path) when a movement starts. startOnAwake
// starts it before the first update the component gets, i.e. when it is first enabled. Without moveToPath the object
// jumps to the first waypoint; with it it first travels there from where it stands. A waypoint counts as reached when
// the object arrives on it (the first one also when the movement starts on it), on every pass; a looping path without
// closeLoop jumps from the last waypoint back to the first, which counts as reaching it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"
#include "platform/motion/waypoint_path.hpp"

namespace sniper {

enum class PathLoop { Once, Loop, PingPong };

template <>
struct EnumNames<PathLoop> {
  static constexpr const char* names[] = {"Once", "Loop", "PingPong"};
};

struct WaypointEvent {
  int waypoint = 0;  // index of the waypoint on the path
  OpBinding call;

  static void describe(StructBinder<WaypointEvent>& b);
};

class PathMover : public Component {
 public:
  Ref<WaypointPath> path;
  std::vector<Vec3> route;  // world-space waypoints, used when there is no path
  float speed = 5;          // configured speed, metres per second; a running movement keeps its own until changeSpeed()
  PathLoop loopType = PathLoop::Once;
  bool startOnAwake = false;
  bool moveToPath = false;
  bool closeLoop = false;     // travel on from the last waypoint back to the first
  bool orientToPath = true;   // face the direction of travel
  bool orientYawOnly = true;  // ...turning about the vertical axis only
  std::vector<WaypointEvent> events;

  void start() override;
  void update() override;

  // The waypoints a movement started now would take, in world space: the path's, or the route when there is none.
  std::vector<Vec3> waypoints() const;
  // Starts a movement from the first waypoint at `speed` (a running one starts over).
  void startMoving();
  // Ends the movement; the object stays where it is.
  void stop();
  // Holds the movement for `seconds` of game time, or until resume() when `seconds` is 0 or less. Nothing happens
  // without a movement.
  void pause(float seconds = 0);
  void resume();
  // Sets `speed` and re-times the running movement: what is left of the travel goes at the new speed.
  void changeSpeed(float metresPerSecond);

  // Its movement is playing: started, not finished, not paused, and the component active and enabled.
  bool isMoving() const;
  bool hasMovement() const { return moving_; }
  bool isPaused() const { return moving_ && paused_; }
  // The speed the running movement travels at, metres per second.
  float currentSpeed() const { return rate_; }
  // The index of the waypoint reached last; -1 before the first.
  int lastWaypoint() const { return lastWaypoint_; }

 private:
  void travel(float metres);
  void place(Vec3 from, Vec3 to, float t);
  void reach(int waypoint);
  Vec3 segmentStart() const { return approaching_ ? approachFrom_ : route_[from_]; }

  std::vector<Vec3> route_;
  std::vector<int> waypointOf_;  // route point -> waypoint index
  bool moving_ = false;
  bool paused_ = false;
  double resumeAt_ = -1;  // game time; < 0: no limit
  bool approaching_ = false;
  Vec3 approachFrom_{0};
  int from_ = 0;
  int to_ = 0;
  int dir_ = 1;
  float along_ = 0;  // metres travelled on the current segment
  float rate_ = 0;
  int lastWaypoint_ = -1;
  unsigned generation_ = 0;  // changes when a movement starts or stops, so travel() notices calls from events
};

}  // namespace sniper
