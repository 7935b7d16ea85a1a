#include "game/weapon/gun.hpp"

namespace sniper {

bool Gun::Zooming = false;
bool Gun::enemyDeathConform = false;
bool Gun::isBullet1 = false;

SNIPER_BIND(Gun) {
  bindAbstract<Gun>("Gun")
      .staticField("Zooming", &Gun::Zooming)
      .staticField("enemyDeathConform", &Gun::enemyDeathConform)
      .staticField("isBullet1", &Gun::isBullet1);
}

}  // namespace sniper
