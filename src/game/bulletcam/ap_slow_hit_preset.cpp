/*
 * Steers the action camera through the stages of a shot: reset, first detection, approach and hit.
 * Each stage sets the camera's shared state and then hands on to the base preset; without a camera
 * it returns before doing either.
 */
#include "game/bulletcam/ap_slow_hit_preset.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void AP_SlowHitPreset::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->Follow = false;
  AS_ActionPreset::Shoot(bullet);
}

void AP_SlowHitPreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->Follow = true;
    // Eases in: the camera halves the gap each frame, so from 1 towards 0.1 the scale runs 0.55,
    // 0.325 and so on.
    c->Slowmotion(0.1f, 25);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_SlowHitPreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->ObjectFollowing = &target.gameObject();
    c->ObjectLookAt = &bullet.gameObject();
    // Applies the scale at once instead of easing towards it.
    c->SlowmotionNow(0.08f, 50);
    c->ActionBullet(10);
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
  world().log("Target  5 " + target.gameObject().name());
}

void AP_SlowHitPreset::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  const std::string& name = target.gameObject().name();
  if (!c->HitTarget) {
    c->ObjectLookAt = &target.gameObject();
    world().log("Target " + name);
    world().log("Target  2 " + name);
    // Restarts the takeover clock, so these 5 seconds replace whatever was left of the 10 from the
    // approach.
    c->ActionBullet(5);
    c->SlowmotionNow(0.1f, 3);
  }
  world().log("Target  3 " + name);
  AS_ActionPreset::TargetHited(bullet, target, point);
  world().log("Target  4 " + name);
}

SNIPER_BIND(AP_SlowHitPreset) { bind<AP_SlowHitPreset>("AP_SlowHitPreset").base<AS_ActionPreset>(); }

}  // namespace sniper
