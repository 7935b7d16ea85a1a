// Straight-line steering with braking.
#include "platform/motion/nav_agent.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {

// Steers an object straight at a point, speeding up, braking and turning within its limits. The
// destination comes from setDestination() or, while target is set, is copied from that object at
// the start of each update. An update works out the desired velocity, moves the actual velocity
// towards it by a limited amount, then applies the step and the turn.
void NavAgent::setDestination(Vec3 point) {
  destination_ = point;
  hasDestination_ = true;
}

// velocity_ is left alone, so a moving agent brakes over the next updates rather than halting at
// once.
void NavAgent::resetPath() {
  hasDestination_ = false;
  desiredVelocity_ = Vec3(0);
}

float NavAgent::remainingDistance() const {
  return hasDestination_ ? glm::distance(transform().position(), destination_) : 0.0f;
}

void NavAgent::update() {
  if (GameObject* t = target.get()) setDestination(t->transform().position());
  const float dt = world().deltaTime();
  const Vec3 position = transform().position();
  const Vec3 toGoal = hasDestination_ ? destination_ - position : Vec3(0);
  const float distance = glm::length(toGoal);
  const float toStop = distance - std::max(0.0f, stoppingDistance);

  desiredVelocity_ = Vec3(0);
  if (!isStopped && toStop > 1e-4f) {
    // The fastest speed from which it can still brake to a stop at the stopping distance.
    const float brake = std::sqrt(2 * std::max(acceleration, 1e-3f) * toStop);
    // With acceleration 8 and 0.25 m to go the braking limit is sqrt(2 * 8 * 0.25) = 2 m/s; at 1 m
    // it is 4, and the default speed of 3.5 wins.
    desiredVelocity_ = toGoal / distance * std::min(std::max(0.0f, speed), brake);
  }
  // The desired velocity is refreshed even when time stands still, but the division by dt below
  // needs it positive.
  if (dt <= 0) return;
  if (hasDestination_ && !isStopped && toStop <= 1e-4f) {
    // Arrived (or already inside the stopping distance): stand.
    velocity_ = Vec3(0);
    return;
  }

  const Vec3 change = desiredVelocity_ - velocity_;
  const float maxChange = std::max(acceleration, 1e-3f) * dt;
  Vec3 v = glm::length(change) > maxChange ? velocity_ + glm::normalize(change) * maxChange : desiredVelocity_;
  Vec3 step = v * dt;
  // Never past the stopping point, whatever the frame length.
  if (hasDestination_ && !isStopped && glm::length(step) > toStop) {
    step = glm::normalize(step) * toStop;
    v = step / dt;
  }
  velocity_ = v;
  transform().setPosition(position + step);

  Vec3 heading = velocity_;
  heading.y = 0;
  if (updateRotation && glm::length(heading) > 1e-3f) {
    const Quat want = lookRotation(heading);
    const float angle = angleBetween(transform().forward(), glm::normalize(heading));
    const float maxTurn = angularSpeed * dt;
    // At 360 degrees per second a frame of 1/60 s allows 6 degrees, so a 90 degree turn goes 6/90
    // of the way.
    transform().setRotation(angle <= maxTurn ? want : slerp(transform().rotation(), want, maxTurn / angle));
  }
}

SNIPER_BIND(NavAgent) {
  bind<NavAgent>("NavAgent")
      .field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("angularSpeed", &NavAgent::angularSpeed)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .field("updateRotation", &NavAgent::updateRotation)
      .field("isStopped", &NavAgent::isStopped)
      .field("target", &NavAgent::target)
      .op("stop", &NavAgent::stop)
      .op("resume", &NavAgent::resume);
}

}  // namespace sniper
