#include "game/bulletcam/ap_hit_slow_preset.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void AP_HitSlowPreset::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->Follow = false;
  AS_ActionPreset::Shoot(bullet);
}

void AP_HitSlowPreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->Follow = true;
    beside(bullet.gameObject());
    c->Slowmotion(0.5f, 10);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_HitSlowPreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->ObjectFollowing = &bullet.gameObject();
    c->ObjectLookAt = &bullet.gameObject();
    c->SlowmotionNow(0.08f, 3);
    beside(bullet.gameObject());
    c->ActionBullet(10);
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void AP_HitSlowPreset::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->Follow = true;
    c->ObjectFollowing = nullptr;
    c->ObjectLookAt = nullptr;
    c->ActionBullet(3);
    c->SlowmotionNow(0.1f, 3);
  }
  AS_ActionPreset::TargetHited(bullet, target, point);
}

SNIPER_BIND(AP_HitSlowPreset) { bind<AP_HitSlowPreset>("AP_HitSlowPreset").base<AS_ActionPreset>(); }

}  // namespace sniper
