#include "game/bulletcam/new_action_camera.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void NewActionCamera::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->ObjectLookAt = &bullet;
  c->ObjectFollowing = &bullet;
  behind(bullet);
  AS_ActionPreset::Shoot(bullet);
}

void NewActionCamera::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->ObjectLookAt = &bullet.gameObject();
    c->ObjectFollowing = &bullet.gameObject();
    c->Follow = true;
    c->ActionBullet(10);
    c->SlowmotionNow(0.03f, 10);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void NewActionCamera::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->ObjectLookAt = &bullet.gameObject();
    c->ObjectFollowing = &bullet.gameObject();
    c->ActionBullet(10);
    c->SlowmotionNow(0.015f, 50);
    c->Follow = true;
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void NewActionCamera::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->Follow = false;
  c->ObjectFollowing = &target.gameObject();
  c->ActionBullet(5);
  c->Slowmotion(0.01f, 5.2f);
  AS_ActionPreset::TargetHited(bullet, target, point);
}

SNIPER_BIND(NewActionCamera) { bind<NewActionCamera>("NewActionCamera").base<AS_ActionPreset>(); }

}  // namespace sniper
