#include "game/ballistics/hit_head.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/hud_link.hpp"
#include "game/ballistics/status.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"

namespace sniper {

bool Hit_Head::civiliankillsound = false;

void Hit_Head::OnHit(const RaycastHit& hit, AS_Bullet& bullet) {
  civiliankillsound = true;
  if (GameObject* root = RootObject.get()) {
    if (Status* status = root->getComponent<Status>()) {
      status->ApplyDamage(bullet.Damage * 3, bullet.transform().forward() * static_cast<float>(bullet.HitForce), 0);
    }
  }
  // Where head hits do not fail, the head of one of the square's people takes the damage without the civilian
  // death of the base receiver, which would fail the level by its own path.
  const bool fails = sceneRules::headHitFails(world().activeSceneName());
  resolveHit(hit, bullet, fails);
  // The head keeps the round: it goes on into no chest behind it.
  bullet.stopAtHit();
  world().destroy(world().findWithTag(tags::kBullet));
  if (fails) callHud(world(), obj1.get(), "LevelFailDelayFuntwo", static_cast<int>(FailCause::CivilianKilled));
}

SNIPER_BIND(Hit_Head) {
  bind<Hit_Head>("Hit_Head")
      .base<AS_BulletHiter>()
      .field("obj1", &Hit_Head::obj1)
      .staticField("civiliankillsound", &Hit_Head::civiliankillsound);
}

}  // namespace sniper
