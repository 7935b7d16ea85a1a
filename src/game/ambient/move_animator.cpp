/*
 * Turns a character's movement into two animator parameters. At start it picks one source, the
 * path mover before the navigation agent, and each animation step reads speed and turn from that
 * source. With neither source, or once either shared flag is set, the animator is left untouched.
 */
#include "game/ambient/move_animator.hpp"

#include <cmath>

#include "game/hud/user_interface.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/nav_agent.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {
namespace {

constexpr float kTurnGain = 10;             // "Direction" per degree of heading change in one step
constexpr float kDirectionDamping = 0.15f;  // seconds

}  // namespace

void MoveAnimator::start() {
  animator = gameObject().getComponentInChildren<Animator>();
  sMove = getComponent<PathMover>();
  if (!sMove) nAgent = getComponent<NavAgent>();
  // Both flags are static and outlive a scene; left set from an earlier level, they would stop
  // every walker's animation here.
  Gun::enemyDeathConform = false;
  UserInterface::CautionBool = false;
}

void MoveAnimator::animationStep() {
  if (Gun::enemyDeathConform || UserInterface::CautionBool) return;
  float speed = 0, turn = 0;
  if (const PathMover* mover = sMove.get()) {
    speed = mover->hasMovement() && mover->isMoving() ? mover->speed : 0.0f;
    const float heading = transform().eulerAngles().y;
    // Heading change since the last step: from 90° to 91.5° gives 15.
    turn = (heading - lastRotY) * kTurnGain;
    lastRotY = heading;
  } else if (const NavAgent* agent = nAgent.get()) {
    speed = glm::length(agent->velocity());
    // In the character's own space, straight ahead gives 0° and equal x and z give 45°.
    const Vec3 local = glm::inverse(transform().rotation()) * agent->desiredVelocity();
    turn = std::atan2(local.x, local.z) * 180 / 3.14159f;
  } else {
    // Nothing moves this character: its "Speed" belongs to whichever script poses it (a hostage, a guard).
    return;
  }
  Animator* driven = animator.get();
  if (!driven) return;
  driven->setFloat("Speed", speed);
  driven->setFloat("Direction", turn, kDirectionDamping, world().deltaTime());
}

SNIPER_BIND(MoveAnimator) { bind<MoveAnimator>("MoveAnimator").field("lastRotY", &MoveAnimator::lastRotY); }

}  // namespace sniper
