#include "game/bulletcam/ap_bullet_follow_preset.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void AP_BulletFollowPreset::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->ObjectLookAt = &bullet;
  c->ObjectFollowing = &bullet;
  behind(bullet);
  AS_ActionPreset::Shoot(bullet);
}

void AP_BulletFollowPreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->ObjectLookAt = &bullet.gameObject();
    c->ObjectFollowing = &bullet.gameObject();
    c->Follow = true;
    c->ActionBullet(1);
    c->SlowmotionNow(0.05f, 1);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_BulletFollowPreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->ObjectLookAt = &bullet.gameObject();
    c->ObjectFollowing = &bullet.gameObject();
    c->ActionBullet(10);
    c->SlowmotionNow(0.05f, 1);
    c->Follow = true;
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void AP_BulletFollowPreset::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->Follow = false;
  c->ObjectFollowing = &target.gameObject();
  c->ActionBullet(5);
  c->SlowmotionNow(0.05f, 1);
  AS_ActionPreset::TargetHited(bullet, target, point);
}

SNIPER_BIND(AP_BulletFollowPreset) { bind<AP_BulletFollowPreset>("AP_BulletFollowPreset").base<AS_ActionPreset>(); }

}  // namespace sniper
