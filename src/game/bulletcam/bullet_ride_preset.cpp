/*
 * Rides the action camera behind a bullet and hands it over to the struck target. Shoot only
 * places the camera; the takeover starts with a sighting or the hit, with times and scales from
 * pace_. Sightings stop steering once the base TargetHited has set HitTarget.
 */
#include "game/bulletcam/bullet_ride_preset.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

void BulletRidePreset::Shoot(GameObject& bullet) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  c->InAction = false;
  c->ObjectLookAt = &bullet;
  c->ObjectFollowing = &bullet;
  behind(bullet);
  AS_ActionPreset::Shoot(bullet);
}

void BulletRidePreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->InAction) {
    c->ObjectLookAt = &bullet.gameObject();
    c->ObjectFollowing = &bullet.gameObject();
    c->Follow = true;
    c->ActionBullet(pace_.firstActionSeconds);
    c->SlowmotionNow(pace_.firstScale, pace_.firstSeconds);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void BulletRidePreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  if (!c->HitTarget) {
    c->ObjectLookAt = &bullet.gameObject();
    c->ObjectFollowing = &bullet.gameObject();
    // Each sighting restarts the takeover, so it cannot run out while the target stays in view.
    c->ActionBullet(10);
    c->SlowmotionNow(pace_.aheadScale, pace_.aheadSeconds);
    c->Follow = true;
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void BulletRidePreset::TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, Vec3 point) {
  AS_ActionCamera* c = cam();
  if (!c) return;
  // ObjectLookAt still holds the bullet, and Follow would keep the camera after that instead of
  // the target. HitTarget is not tested, so a further hit moves the camera on to the newer target.
  c->Follow = false;
  c->ObjectFollowing = &target.gameObject();
  c->ActionBullet(5);
  if (pace_.hitHalvesTowardsScale) {
    c->Slowmotion(pace_.hitScale, pace_.hitSeconds);
  } else {
    c->SlowmotionNow(pace_.hitScale, pace_.hitSeconds);
  }
  AS_ActionPreset::TargetHited(bullet, target, point);
}

}  // namespace sniper
