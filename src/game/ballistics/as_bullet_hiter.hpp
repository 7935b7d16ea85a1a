// The hit receiver: a bullet hands every hit it resolves to the receiver on the struck collider's own object. The
// base receiver leaves a decay effect at the hit point and turns the hit into a kill or a civilian death through the
// Hit_Body on the character's root, by the tag of its own object:
//   "Head", "BossHead"                      -> Hit_Body::HeadShotFun
//   "Enemy", "BossBody", "Lv6Officer"       -> Hit_Body::BodyShotFun
//   own object or root tagged "Civilian"    -> Hit_Body::CivilianKilled (before the tag test above)
// Subclasses (Hit_Head, Hit_Normal, Hit_Car) add their own outcomes.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

class AS_Bullet;
class Hit_Body;

class AS_BulletHiter : public Component {
 public:
  Ref<GameObject> ParticleHit;  // impact effect template the bullet spawns for this receiver
  Ref<GameObject> RootObject;   // stands for the whole character; the topmost ancestor unless set
  Ref<GameObject> DecayFX;      // short-lived effect template left at every hit point
  float DecayDuration = 10;     // seconds a DecayFX copy lives
  Ref<Hit_Body> hitScript;      // the Hit_Body on the topmost ancestor; found before the first frame

  void awake() override;
  void start() override;

  // One resolved hit of `bullet` on this receiver's collider.
  virtual void OnHit(const RaycastHit& hit, AS_Bullet& bullet);

 protected:
  // The base receiver's work; with `civilianDeath` false a hit on a civilian leaves the decay effect only (a
  // subclass whose scene lets the hit count as damage).
  void resolveHit(const RaycastHit& hit, AS_Bullet& bullet, bool civilianDeath);
};

}  // namespace sniper
