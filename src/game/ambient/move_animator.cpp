/*
 * Turns movement into two animator inputs. start() picks the source, a PathMover first and a
 * NavAgent only without one, and clears the two static flags that later make animationStep()
 * return early. With neither source, both inputs are fed zero.
 */
#include "game/ambient/move_animator.hpp"

#include <cmath>

#include "game/hud/user_interface.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/nav_agent.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

void MoveAnimator::start() {
  animator = gameObject().getComponentInChildren<Animator>();
  sMove = getComponent<PathMover>();
  if (!sMove) nAgent = getComponent<NavAgent>();
  Gun::enemyDeathConform = false;
  UserInterface::CautionBool = false;
}

void MoveAnimator::animationStep() {
  if (Gun::enemyDeathConform || UserInterface::CautionBool) return;
  float speed = 0, turn = 0;
  if (sMove) {
    speed = sMove->hasMovement() && sMove->isMoving() ? sMove->speed : 0.0f;
    const float heading = transform().eulerAngles().y;
    turn = (heading - lastRotY) * 10;
    lastRotY = heading;
  } else if (nAgent) {
    speed = glm::length(nAgent->velocity());
    // In local axes +z is ahead, so a desired velocity of (1, 0, 0) gives atan2(1, 0), or 90
    // degrees.
    const Vec3 local = glm::inverse(transform().rotation()) * nAgent->desiredVelocity();
    turn = std::atan2(local.x, local.z) * 180 / 3.14159f;
  }
  if (!animator) return;
  animator->setFloat("Speed", speed);
  animator->setFloat("Direction", turn, 0.15f, world().deltaTime());
}

SNIPER_BIND(MoveAnimator) { bind<MoveAnimator>("MoveAnimator").field("lastRotY", &MoveAnimator::lastRotY); }

}  // namespace sniper
