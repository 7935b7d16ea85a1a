// A rifle bullet in flight. It heads for the point the rifle's aim ray struck, is launched one frame after it
// starts at ForceShoot metres per second and then moves as a physics body. Hits are not taken from physics
// contacts: after every frame the bullet sweeps the stretch it covered (at least 2 m) with an all-hits ray, keeps
// the colliders that lie ahead of the muzzle and that it has not met before, and resolves them nearest to the muzzle
// first: a push on the struck body, an impact effect, the bullet-time camera's callback and the struck receiver's
// OnHit. A look-ahead ray lets the bullet-time camera react before the impact.
//
// Distances are metres, speeds metres per second, times seconds of game time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/tags.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

class AS_ActionPreset;
class AS_BulletHiter;
class LineRenderer;

// One accepted candidate of a sweep: its place in the ray's raw result and its distance from the muzzle.
struct casthit {
  int index = 0;
  float distance = 0;
  std::string name;  // the struck collider's name
  friend bool operator<(const casthit& a, const casthit& b) { return a.distance < b.distance; }
};

class AS_Bullet : public Component {
 public:
  // Settings of the bullet template.
  Ref<GameObject> ParticleHitEnemy;  // impact effect on an enemy, attached to it
  Ref<GameObject> ParticleHit;       // impact effect on something without a hit receiver
  int Damage = 10;                   // damage points (a head receiver deals three times this)
  float ForceShoot = 1500;           // muzzle speed
  int LifeTime = 3;                  // seconds until the bullet is destroyed in any case
  int HitForce = 3000;               // newtons pushed into a struck body along the flight
  int HitCountMax = 10;              // most hits resolved over the whole flight
  bool DestroyWhenHit = true;        // end the flight after the first sweep that resolves a hit
  float RunningRaylength = 40;       // look-ahead ray length
  float FirstRaylength = 20;         // sweep length from the muzzle in first mode
  float DetectorLength = 2000;       // long detector ray length, and the step count of the trajectory prediction
  std::vector<std::string> IgnoreTag{std::string(tags::kPlayer)};    // collider tags the bullet passes through
  std::vector<std::string> DestroyerTag{std::string(tags::kScene)};  // collider tags that end the flight
  Ref<LineRenderer> lineRenderer;  // debug line template: every sweep leaves a line for 10 s

  // Run-time state.
  bool hited = false;                 // a running sweep resolved a hit: the look-ahead stops
  bool firsthited = false;            // a first-mode sweep resolved a hit: no more camera callbacks
  bool destroyed = false;             // the flight is over
  Ref<AS_ActionPreset> actionPreset;  // the camera preset taken at creation
  Vec3 initialPosition{0};            // the muzzle point
  Vec3 initialVelocity{0};
  Vec3 initialDirection{0, 0, 1};
  std::vector<Ref<Collider>> hittedList;  // every collider already accepted as a candidate
  Ref<AudioSource> audiosource;           // the bullet's sound source (the report, or a flight sound)
  Ref<GameObject> action;                 // the object "AS_ActionCamera"
  Vec3 hitPosition{0};                    // the aim point taken from the rifle
  float runningmMagnitude = 0;            // distance covered during the last frame
  Vec3 latestPosition{0};                 // position after the previous sweep
  int hitcount = 0;                       // hits resolved so far
  std::optional<RaycastHit> hitcam;       // the last look-ahead hit (its pointers hold for the frame it was cast in)

  // Layers the sweep sees: all but 2, 4, 26, 27 and 29.
  static constexpr std::int32_t ignoreWalkThru = -738197525;

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

  // One sweep with hit resolution, from the muzzle (first) or over the last frame's path; true when it resolved a
  // hit.
  bool RayShoot(bool first);
  // A receiver keeps the round (a head takes it): its flight ends with this hit, and the sweep resolves nothing
  // beyond it.
  void stopAtHit();
  // The look-ahead ray: tells the camera preset about a target ahead.
  void RunningDetectTarget();
  // A long ray ahead that tells the camera preset about every target on it (not used by the flight itself).
  void FirstDetectTarget();
  // Launch.
  void qwer();
  // Switches the bullet's sound source on at full volume; a source that does not play on enable holds the shot's
  // report, which is played on a voice that outlives the bullet.
  void BulletSound();
  bool tagCheck(const std::string& tag) const;
  bool tagDestroyerCheck(const std::string& tag) const;
  bool hitedCheck(Collider& c);
  // Steps the launch trajectory about a metre at a time and tells the camera preset about the first target on it
  // (not used by the flight itself).
  void PredictionTrajectory();
  bool RayPrediction(Vec3 lastpos, Vec3 currentpos, Vec3 muzzle, float delta);

 private:
  Rigidbody* body() const { return getComponent<Rigidbody>(); }
  Vec3 sweepDirection(bool first) const;
  float contactReach() const;
  std::optional<RaycastHit> contactOnTheWayIn(float reach, std::uint32_t mask);
  void leaveDebugLine(Vec3 origin, Vec3 dir, float len);
  bool targetTagPasses(const Collider& c) const;

  bool started_ = false;
  bool stopped_ = false;     // a receiver kept the round
  Vec3 flightDir_{0, 0, 1};  // unit direction of flight after the previous sweep
  float flightSpeed_ = 0;    // speed after the previous sweep
  double sweptAt_ = 0;       // physics time of the previous sweep, seconds
};

}  // namespace sniper
