/*
 * Fails the level whenever its collider is hit, whatever part was struck. The static flag is set
 * before the HUD is asked, so it already stands when the request arrives.
 */
#include "game/ballistics/hit_normal.hpp"

#include "game/ballistics/hud_link.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/tags.hpp"

namespace sniper {

bool Hit_Normal::attackoncar = false;

void Hit_Normal::OnHit(const RaycastHit& hit, AS_Bullet& bullet) {
  GameObject* ui = world().find(kUserInterfaceObject);
  // May end up null; callHud() then searches for the HUD object itself.
  obj1 = ui ? ui->getComponent<UserInterface>() : nullptr;
  attackoncar = true;
  AS_BulletHiter::OnHit(hit, bullet);
  world().destroy(world().findWithTag(tags::kBullet));
  callHud(world(), obj1.get(), "LevelFailDelayFuntwo", static_cast<int>(FailCause::CarAttacked));
}

SNIPER_BIND(Hit_Normal) {
  bind<Hit_Normal>("Hit_Normal")
      .base<AS_BulletHiter>()
      .field("obj1", &Hit_Normal::obj1)
      .staticField("attackoncar", &Hit_Normal::attackoncar);
}

}  // namespace sniper
