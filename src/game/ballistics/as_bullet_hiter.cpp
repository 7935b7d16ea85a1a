/*
 * Turns a bullet's hit on one collider into a decay effect and a call on the Hit_Body at the root
 * of the hierarchy, with tags choosing which call.
 */
#include "game/ballistics/as_bullet_hiter.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/state/tags.hpp"

namespace sniper {

void AS_BulletHiter::awake() {
  if (!RootObject) RootObject = &transform().root().gameObject();
}

void AS_BulletHiter::start() { hitScript = transform().root().gameObject().getComponent<Hit_Body>(); }

void AS_BulletHiter::OnHit(const RaycastHit& hit, AS_Bullet& bullet) { resolveHit(hit, bullet, true); }

void AS_BulletHiter::resolveHit(const RaycastHit& hit, AS_Bullet& bullet, bool civilianDeath) {
  if (GameObject* decay = DecayFX.get()) {
    if (GameObject* fx = world().instantiate(*decay, hit.point, Quat(1, 0, 0, 0))) {
      // Half a unit of down is mixed into the unit flight direction, so a level shot throws the
      // effect about 27 degrees below the horizontal.
      fx->transform().setForward(bullet.transform().forward() - 0.5f * kUp);
      world().destroy(fx, DecayDuration);
    }
  }
  // A receiver hit before its first frame has not looked its character up yet.
  if (!hitScript) hitScript = transform().root().gameObject().getComponent<Hit_Body>();
  Hit_Body* body = hitScript.get();
  // Without a Hit_Body the hit ends here, with the effect already spawned.
  if (!body) return;
  const GameObject& self = gameObject();
  // A civilian tag on either the collider or the root counts. After CivilianKilled the tag checks
  // below still run.
  if (self.compareTag(tags::kCivilian) || transform().root().gameObject().compareTag(tags::kCivilian)) {
    if (!civilianDeath) return;
    body->CivilianKilled();
  }
  // Only the collider's own tag picks head or body; other tags call neither.
  if (self.compareTag(tags::kHead) || self.compareTag(tags::kBossHead)) {
    body->HeadShotFun();
  } else if (self.compareTag(tags::kBossBody) || self.compareTag(tags::kEnemy) || self.compareTag(tags::kLv6Officer)) {
    body->BodyShotFun();
  }
}

SNIPER_BIND(AS_BulletHiter) {
  bind<AS_BulletHiter>("AS_BulletHiter")
      .field("ParticleHit", &AS_BulletHiter::ParticleHit)
      .field("RootObject", &AS_BulletHiter::RootObject)
      .field("DecayFX", &AS_BulletHiter::DecayFX)
      .field("DecayDuration", &AS_BulletHiter::DecayDuration)
      .field("hitScript", &AS_BulletHiter::hitScript);
}

}  // namespace sniper
