// Motion on the plane from the input direction.
#include "platform/motion/character_motor.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {

void CharacterMotor::update() {
  const float dt = world().deltaTime();
  if (dt <= 0) return;

  Vec3 in(input_.x, 0, input_.z);
  if (glm::length(in) > 1) in = glm::normalize(in);
  // The top speed of a direction lies on an ellipse through the forward/backwards and sideways speeds.
  Vec3 wanted(0);
  if (glm::length(in) > 1e-5f) {
    const Vec3 dir = glm::normalize(in);
    const float front = dir.z >= 0 ? maxForwardSpeed : maxBackwardsSpeed;
    const float ez = dir.z / std::max(front, 1e-4f), ex = dir.x / std::max(maxSidewaysSpeed, 1e-4f);
    const float top = 1 / std::sqrt(ez * ez + ex * ex);
    wanted = in * top * std::max(0.0f, speedMultiplier);
  }
  // Input is in the object's frame, turned by its heading only, so a pitched camera rig still walks level.
  Vec3 fwd = transform().forward();
  fwd.y = 0;
  const Quat heading = glm::length(fwd) > 1e-5f ? lookRotation(fwd) : Quat(1, 0, 0, 0);
  wanted = heading * wanted;

  const Vec3 change = wanted - planned_;
  const float maxChange = std::max(maxAcceleration, 0.0f) * dt;
  planned_ = glm::length(change) > maxChange ? planned_ + glm::normalize(change) * maxChange : wanted;

  const Vec3 before = transform().position();
  transform().setPosition(before + planned_ * dt);
  velocity_ = (transform().position() - before) / dt;
}

SNIPER_BIND(CharacterMotor) {
  bind<CharacterMotor>("CharacterMotor")
      .field("maxForwardSpeed", &CharacterMotor::maxForwardSpeed)
      .field("maxSidewaysSpeed", &CharacterMotor::maxSidewaysSpeed)
      .field("maxBackwardsSpeed", &CharacterMotor::maxBackwardsSpeed)
      .field("maxAcceleration", &CharacterMotor::maxAcceleration)
      .field("speedMultiplier", &CharacterMotor::speedMultiplier);
}

}  // namespace sniper
