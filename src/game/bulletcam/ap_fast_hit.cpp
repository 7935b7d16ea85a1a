#include "game/bulletcam/ap_fast_hit.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void AP_FastHit::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->Follow = false;
  AS_ActionPreset::Shoot(bullet);
}

void AP_FastHit::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->Follow = true;
    beside(bullet.gameObject());
    c->Slowmotion(0.5f, 10);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_FastHit::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->ObjectFollowing = nullptr;
    c->ObjectLookAt = nullptr;
    c->SetLookAtPosition(point);
    beside(bullet.gameObject());
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void AP_FastHit::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->Follow = true;
    c->ObjectFollowing = nullptr;
    c->ObjectLookAt = nullptr;
    c->ActionBullet(3);
    c->SlowmotionNow(0.2f, 3);
  }
  AS_ActionPreset::TargetHited(bullet, target, point);
}

SNIPER_BIND(AP_FastHit) { bind<AP_FastHit>("AP_FastHit").base<AS_ActionPreset>(); }

}  // namespace sniper
