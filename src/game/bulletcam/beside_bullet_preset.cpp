/*
 * Keeps the action camera beside a bullet and takes the view at the latest on the hit. Shoot
 * clears InAction so that a first sighting can start slow motion, and later sightings place the
 * camera anew until HitTarget is set. pace_ decides whether a target ahead already starts a
 * takeover or only moves the look-at point.
 */
#include "game/bulletcam/beside_bullet_preset.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void BesideBulletPreset::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->Follow = false;
  AS_ActionPreset::Shoot(bullet);
}

void BesideBulletPreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->Follow = true;
    beside(bullet.gameObject());
    c->Slowmotion(0.5f, 10);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void BesideBulletPreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    if (pace_.ridesAhead) {
      c->ObjectFollowing = &bullet.gameObject();
      c->ObjectLookAt = &bullet.gameObject();
      c->SlowmotionNow(pace_.aheadScale, pace_.aheadSeconds);
    } else {
      c->ObjectFollowing = nullptr;
      c->ObjectLookAt = nullptr;
      c->SetLookAtPosition(point);
    }
    beside(bullet.gameObject());
    if (pace_.ridesAhead) c->ActionBullet(pace_.aheadActionSeconds);
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void BesideBulletPreset::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  // Only the first hit starts the closing takeover. The base call below sets HitTarget, so it must
  // stay last or this block would be skipped.
  if (!c->HitTarget) {
    c->Follow = true;
    c->ObjectFollowing = nullptr;
    c->ObjectLookAt = nullptr;
    c->ActionBullet(3);
    c->SlowmotionNow(pace_.hitScale, pace_.hitSeconds);
  }
  AS_ActionPreset::TargetHited(bullet, target, point);
}

}  // namespace sniper
