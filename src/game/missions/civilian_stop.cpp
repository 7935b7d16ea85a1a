/*
 * Both kinds of contact go through touched, which sets the pose and leaves the failure to a
 * delayed FAilFun.
 */
#include "game/missions/civilian_stop.hpp"

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {

void CivilianStop::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void CivilianStop::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void CivilianStop::touched(GameObject& other) {
  // The tag is read from the touching object itself, not from the root of its hierarchy, so a
  // tagged parent is not enough.
  if (!other.compareTag(tags::kCubeAnim)) return;
  if (Animator* anim = CivilianAnim.get()) anim->setFloat("Speed", 3.2f);
  world().log("Collion Occor");
  invoke("FAilFun", 1);  // every touch schedules its own
}

void CivilianStop::FAilFun() {
  // The scene's number is cast without a range check, so it must be the value of an existing
  // FailCause.
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailfun(static_cast<FailCause>(failCause));
}

SNIPER_BIND(CivilianStop) {
  bind<CivilianStop>("CivilianStop")
      .field("CivilianAnim", &CivilianStop::CivilianAnim)
      .field("failCause", &CivilianStop::failCause)
      .op("FAilFun", &CivilianStop::FAilFun);
}

}  // namespace sniper
