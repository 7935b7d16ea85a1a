// Travel along the route, turning at its ends, and the waypoint events.
#include "platform/motion/path_mover.hpp"

#include <algorithm>

namespace sniper {

// Moves an object along a private copy of its waypoints, carrying distance left over at one point
// into the next segment. Starting a movement copies the points and resets the travel state; each
// update then turns elapsed time into metres and walks the segments. Arriving at a waypoint runs
// its events in the middle of that walk, and an event may stop, pause or restart the same mover. A
// generation counter lets the code that fired the event notice this and leave the new state alone.
void WaypointEvent::describe(StructBinder<WaypointEvent>& b) {
  b.field("waypoint", &WaypointEvent::waypoint).field("call", &WaypointEvent::call);
}

void PathMover::start() {
  if (startOnAwake) startMoving();
}

void PathMover::update() {
  if (!moving_) return;
  float dt = world().deltaTime();
  if (paused_) {
    // A negative resume time means waiting for resume(). Otherwise, if the pause ends at 10.00 s
    // and this frame's time is 10.01 s, only 0.01 s is travelled.
    const double now = world().time().time;
    if (resumeAt_ < 0 || now < resumeAt_) return;
    // The pause ran out during this frame: travel only for the part of the frame after it.
    dt = std::min(dt, static_cast<float>(now - resumeAt_));
    paused_ = false;
    resumeAt_ = -1;
  }
  travel(rate_ * dt);
}

std::vector<Vec3> PathMover::waypoints() const {
  const WaypointPath* p = path.get();
  return p ? p->waypoints() : route;
}

// The points are copied, so later changes to the path or route take effect only at the next start.
// Raising the generation first makes a travel() or startMoving() that is still on the call stack
// give up its own movement.
void PathMover::startMoving() {
  ++generation_;
  moving_ = false;
  paused_ = false;
  resumeAt_ = -1;
  WaypointPath* p = path.get();
  const std::vector<Vec3> points = waypoints();
  if (points.empty()) {
    diag("MOTION", "'" + gameObject().path() + "': PathMover has " + (p ? "an empty path" : "no path or route") +
                       "; it stays where it is");
    return;
  }
  route_ = points;
  waypointOf_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) waypointOf_[i] = static_cast<int>(i);
  // Three waypoints become four route points with waypoint indices 0, 1, 2, 0, so the closing
  // point fires the first waypoint's events.
  if (closeLoop && points.size() > 1) {
    route_.push_back(points.front());
    waypointOf_.push_back(0);
  }
  moving_ = true;
  rate_ = std::max(0.0f, speed);
  dir_ = 1;
  along_ = 0;
  from_ = 0;
  lastWaypoint_ = -1;
  // During the approach the segment runs from the object's present position to route point 0, and
  // no waypoint counts as reached until it arrives.
  approaching_ = moveToPath;
  if (approaching_) {
    approachFrom_ = transform().position();
    to_ = 0;
    place(approachFrom_, route_[0], 0);
    return;
  }
  to_ = route_.size() > 1 ? 1 : 0;
  place(route_[0], route_[to_], 0);
  // The events of waypoint 0 may start another movement; without the comparison, the single-point
  // rule would end that new one.
  const unsigned gen = generation_;
  reach(0);
  if (gen == generation_ && route_.size() == 1) moving_ = false;
}

void PathMover::stop() {
  ++generation_;
  moving_ = false;
  paused_ = false;
  resumeAt_ = -1;
}

// A second pause replaces the time limit of the first.
void PathMover::pause(float seconds) {
  if (!moving_) return;
  paused_ = true;
  resumeAt_ = seconds > 0 ? world().time().time + seconds : -1;
}

void PathMover::resume() {
  paused_ = false;
  resumeAt_ = -1;
}

// Travel uses rate_, not speed, so both are set. A negative value gives a rate of 0: the object
// stands still but its movement is not ended.
void PathMover::changeSpeed(float metresPerSecond) {
  speed = metresPerSecond;
  rate_ = std::max(0.0f, metresPerSecond);
}

bool PathMover::isMoving() const { return moving_ && !paused_ && isActiveAndEnabled(); }

void PathMover::place(Vec3 from, Vec3 to, float t) {
  transform().setPosition(glm::mix(from, to, t));
  if (!orientToPath) return;
  Vec3 dir = to - from;
  if (orientYawOnly) dir.y = 0;
  transform().setForward(dir);
}

// The index is stored before the calls, so an event that asks for lastWaypoint() gets this one.
// All events set for the waypoint run, in list order.
void PathMover::reach(int waypoint) {
  lastWaypoint_ = waypoint;
  for (const WaypointEvent& e : events) {
    if (e.waypoint == waypoint) e.call.invoke();
  }
}

void PathMover::travel(float metres) {
  const unsigned gen = generation_;
  const int last = static_cast<int>(route_.size()) - 1;
  // A route of zero-length segments in a loop would turn for ever; no real frame passes more points than this.
  int budget = static_cast<int>(route_.size()) * 4 + 8;
  // The conditions are tested again after each arrival because an event may have stopped, paused
  // or restarted the mover; the rest of the frame's distance is then dropped.
  while (metres > 0 && moving_ && !paused_ && gen == generation_ && budget-- > 0) {
    const Vec3 a = segmentStart();
    const Vec3 b = route_[to_];
    const float segment = glm::distance(a, b);
    const float left = segment - along_;
    // With 1 m left and 3 m to travel, 2 m carry over to the next segment. Landing exactly on the
    // point counts as arriving, and a zero-length segment never gets to the division below.
    if (metres < left) {
      along_ += metres;
      place(a, b, along_ / segment);
      return;
    }
    metres -= left;
    along_ = 0;
    from_ = approaching_ ? 0 : to_;
    approaching_ = false;
    transform().setPosition(b);
    const int arrived = waypointOf_[from_];

    // Pick the next segment before the waypoint's events run, so that they see where the mover heads.
    if (dir_ > 0 && from_ == last) {
      // A single-point route ends here whatever its loop type, as it has no next segment. The
      // movement is ended before the events run, so one that calls startMoving() is not undone.
      if (loopType == PathLoop::Once || last == 0) {
        moving_ = false;
        reach(arrived);
        return;
      }
      if (loopType == PathLoop::Loop && !closeLoop) {
        // Back to the start in one jump; arriving there counts as reaching the first waypoint.
        reach(arrived);
        // An event at the last waypoint may have stopped or restarted the mover, and the jump
        // would overwrite the new movement's state.
        if (gen != generation_ || !moving_) return;
        from_ = 0;
        to_ = 1;
        place(route_[0], route_[1], 0);
        reach(0);
        continue;
      }
      if (loopType == PathLoop::Loop) {
        // With closeLoop the last route point is the first waypoint again.
        from_ = 0;
        to_ = 1;
      } else {
        // On four route points the mover arrives at 3 and heads for 2, so the end waypoint is
        // reached once per turn.
        dir_ = -1;
        to_ = from_ - 1;
      }
    } else if (dir_ < 0 && from_ == 0) {
      dir_ = 1;
      to_ = 1;
    } else {
      to_ = from_ + dir_;
    }
    place(route_[from_], route_[to_], 0);
    reach(arrived);
  }
}

SNIPER_BIND(PathMover) {
  bind<PathMover>("PathMover")
      .field("path", &PathMover::path)
      .field("route", &PathMover::route)
      .field("speed", &PathMover::speed)
      .field("loopType", &PathMover::loopType)
      .field("startOnAwake", &PathMover::startOnAwake)
      .field("moveToPath", &PathMover::moveToPath)
      .field("closeLoop", &PathMover::closeLoop)
      .field("orientToPath", &PathMover::orientToPath)
      .field("orientYawOnly", &PathMover::orientYawOnly)
      .field("events", &PathMover::events)
      .op("startMoving", &PathMover::startMoving)
      .op("stop", &PathMover::stop)
      .op("pause", &PathMover::pause)
      .op("resume", &PathMover::resume)
      .op("changeSpeed", &PathMover::changeSpeed);
}

}  // namespace sniper
