#include "game/missions/chk_villianend.hpp"

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"

namespace sniper {

bool Chk_Villianend::touchbody = false;

void Chk_Villianend::start() { touchbody = false; }

void Chk_Villianend::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void Chk_Villianend::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void Chk_Villianend::touched(GameObject& other) {
  if (touchbody || rootTag(other) != tags::kBoss) return;
  touchbody = true;
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFun();
}

SNIPER_BIND(Chk_Villianend) {
  bind<Chk_Villianend>("Chk_Villianend").staticField("touchbody", &Chk_Villianend::touchbody);
}

}  // namespace sniper
