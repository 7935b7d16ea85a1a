#include "game/missions/gameplay_switch.hpp"

#include "game/weapon/gun.hpp"

namespace sniper {

void showObject(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

void enableRifles(const std::vector<Ref<GameObject>>& rifles) {
  for (const auto& rifle : rifles) {
    if (GameObject* o = rifle.get()) {
      if (Gun* gun = o->getComponent<Gun>()) gun->setEnabled(true);
    }
  }
}

}  // namespace sniper
