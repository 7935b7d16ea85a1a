#include "game/missions/check_end.hpp"

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"

namespace sniper {

bool CheckEnd::touchbody = false;

void CheckEnd::start() { touchbody = false; }

void CheckEnd::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void CheckEnd::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void CheckEnd::touched(GameObject& other) {
  if (touchbody || rootTag(other) != tags::kCivilian) return;
  touchbody = true;
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun();
}

SNIPER_BIND(CheckEnd) { bind<CheckEnd>("CheckEnd").staticField("touchbody", &CheckEnd::touchbody); }

}  // namespace sniper
