/*
 * Collisions and triggers share one handler, which tests the class flag first and then the tag of
 * the contact's root.
 */
#include "game/missions/end_marker.hpp"

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"

namespace sniper {

void EndMarker::start() { touchGate() = false; }

void EndMarker::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void EndMarker::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void EndMarker::touched(GameObject& other) {
  bool& gate = touchGate();
  if (gate || rootTag(other) != tag_) return;
  // Set before the controller is looked up, so the touch is spent even when there is none.
  gate = true;
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun(cause_);
}

}  // namespace sniper
