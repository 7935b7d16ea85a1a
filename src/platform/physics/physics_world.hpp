// The physics service: one Bullet world holding rigid bodies and colliders, stepped by the frame loop in fixed steps,
// answering ray queries and reporting contact and trigger begin/end events after each step.
//
// It knows nothing of the scene graph. The scene components (Rigidbody, the colliders) hold BodyId / ColliderId
// handles, put their own handle in `user`, push poses in before a step (kinematic bodies, moved colliders) and read
// body poses back after it.
//
// Ownership: the world owns every Bullet object. Handles are ids with a generation (see physics_types.hpp): a
// destroyed collider or body never dangles, its old handle just stops working. Creating and destroying colliders
// and bodies is allowed at any time outside a step, including while handling the events of the last step.
//
// Units: metres, seconds, kilograms, radians (angular velocity). Everything is single-threaded.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/physics_types.hpp"

namespace sniper {

class PhysicsWorld {
 public:
  // Rays longer than this are cut to it (Bullet needs finite rays; the game's longest is 2000 m).
  static constexpr float kMaxRayDistance = 100000.0f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- World settings ----

  glm::vec3 gravity() const;
  void setGravity(glm::vec3 gravity);  // m/s², default (0, -9.81, 0)

  // Whether queries with TriggerQuery::UseGlobal see triggers (default true).
  bool queriesHitTriggers() const;
  void setQueriesHitTriggers(bool hit);
  // Whether queries see mesh triangles and planes from behind (default false).
  bool queriesHitBackfaces() const;
  void setQueriesHitBackfaces(bool hit);

  // Layer collision matrix, symmetric, all pairs collide by default. Colliders on a disabled pair neither push each
  // other nor report contacts; a pair touching when it is disabled ends silently.
  void setLayerCollision(int layerA, int layerB, bool collide);
  bool layersCollide(int layerA, int layerB) const;

  // Runs exactly one simulation step of `dt` seconds (no substeps, so the caller may change dt between steps). Per
  // step, in order: drag on dynamic bodies, v *= 1 / (1 + drag * dt) and w *= 1 / (1 + angularDrag * dt); then
  // gravity, forces and contacts; then integration. Afterwards contactEvents() holds the step's begin/end events.
  // dt <= 0 or not finite: nothing happens (a bad value is logged once).
  void step(float dt);

  // Events of the last step, valid until the next step. Handles in them may have been destroyed since; check
  // contains() before using them if the handler destroys things.
  const std::vector<ContactEvent>& contactEvents() const;

  // ---- Bodies ----

  BodyId createBody(const BodyDesc& desc);
  // The body's colliders stay, as static colliders at their current pose. Destroy them first to avoid that.
  void destroyBody(BodyId body);
  bool contains(BodyId body) const;

  // The body's origin (not its centre of mass), read back after a step.
  Pose pose(BodyId body) const;
  // Teleports a dynamic body (velocity kept). A kinematic body is moved there over the next step: Bullet derives
  // its velocity from the move, which is how it pushes dynamic bodies out of its way.
  void setPose(BodyId body, const Pose& pose);

  glm::vec3 velocity(BodyId body) const;  // m/s; for kinematic bodies the velocity of the last step's move
  void setVelocity(BodyId body, glm::vec3 velocity);
  glm::vec3 angularVelocity(BodyId body) const;  // rad/s, world axes
  void setAngularVelocity(BodyId body, glm::vec3 angularVelocity);
  void addForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(BodyId body, glm::vec3 torque, ForceMode mode = ForceMode::Force);

  float mass(BodyId body) const;
  void setMass(BodyId body, float mass);  // <= 0 or not finite: logged, kept as it was
  float drag(BodyId body) const;
  void setDrag(BodyId body, float drag);  // < 0 is taken as 0
  float angularDrag(BodyId body) const;
  void setAngularDrag(BodyId body, float angularDrag);
  bool useGravity(BodyId body) const;
  void setUseGravity(BodyId body, bool use);
  bool isKinematic(BodyId body) const;
  void setKinematic(BodyId body, bool kinematic);  // switching stops the body
  std::uint8_t rotationLock(BodyId body) const;
  void setRotationLock(BodyId body, std::uint8_t lock);  // RotationLock bits, world axes
  bool isContinuous(BodyId body) const;
  void setContinuous(BodyId body, bool continuous);
  bool sleepAllowed(BodyId body) const;
  void setSleepAllowed(BodyId body, bool allowed);
  bool isSleeping(BodyId body) const;
  void wakeUp(BodyId body);
  std::uint64_t bodyUser(BodyId body) const;
  void setBodyUser(BodyId body, std::uint64_t user);

  // ---- Colliders ----
  // A collider belongs to a body (it moves with it and adds to its shape) or is static. Solid colliders of one body
  // form its compound shape; trigger, mesh and plane colliders on a body ride along with it as separate objects and
  // add nothing to its mass or inertia. Bad sizes (negative, zero, not finite) are logged and clamped to 1 mm; a
  // layer outside 0..31 is logged and taken as 0; a mesh with broken indices keeps its valid triangles.

  ColliderId createCollider(const ColliderDesc& desc);
  // Its contacts end silently.
  void destroyCollider(ColliderId collider);
  bool contains(ColliderId collider) const;

  // World pose and world scale. For a collider on a body, the pose is turned into an offset from the body's
  // current pose; use setColliderLocalPose when the offset is what you have. Setting the same pose again costs
  // next to nothing, so the wrapper may push poses every frame. Moving a static collider does not wake bodies
  // asleep on it: what carries bodies should be a kinematic body.
  Pose colliderPose(ColliderId collider) const;
  glm::vec3 colliderScale(ColliderId collider) const;
  void setColliderPose(ColliderId collider, const Pose& pose, glm::vec3 scale = glm::vec3(1.0f));
  // Offset from the body's origin; for a static collider this is its world pose.
  void setColliderLocalPose(ColliderId collider, const Pose& local, glm::vec3 scale = glm::vec3(1.0f));
  void setColliderShape(ColliderId collider, const ColliderShape& shape);
  // Moves a collider onto a body, onto another one, or (null) makes it static, keeping its world pose. Its
  // contacts end silently.
  void setColliderBody(ColliderId collider, BodyId body);
  BodyId colliderBody(ColliderId collider) const;

  int layer(ColliderId collider) const;
  void setLayer(ColliderId collider, int layer);
  bool isTrigger(ColliderId collider) const;
  void setTrigger(ColliderId collider, bool trigger);
  bool isEnabled(ColliderId collider) const;
  // A disabled collider is out of the world: no collisions, no queries; its contacts end silently.
  void setEnabled(ColliderId collider, bool enabled);
  std::uint64_t colliderUser(ColliderId collider) const;
  void setColliderUser(ColliderId collider, std::uint64_t user);

  // ---- Queries ----
  // `direction` need not be unit length; a zero or non-finite direction or origin finds nothing. maxDistance is cut
  // to kMaxRayDistance. A ray that starts inside a collider does not hit that collider.

  // Nearest hit.
  std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kMaxRayDistance,
                                std::uint32_t layerMask = kDefaultRaycastLayers,
                                TriggerQuery triggers = TriggerQuery::UseGlobal) const;
  // Every collider the ray crosses, one hit per collider (its first), in no promised order. The second form
  // reuses the caller's vector (cleared first) so a per-frame sweep allocates nothing.
  std::vector<RayHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kMaxRayDistance,
                                 std::uint32_t layerMask = kDefaultRaycastLayers,
                                 TriggerQuery triggers = TriggerQuery::UseGlobal) const;
  void raycastAll(std::vector<RayHit>& out, glm::vec3 origin, glm::vec3 direction, float maxDistance = kMaxRayDistance,
                  std::uint32_t layerMask = kDefaultRaycastLayers,
                  TriggerQuery triggers = TriggerQuery::UseGlobal) const;
  // Nearest hit between two points; converts to true when there is one.
  std::optional<RayHit> linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask = kDefaultRaycastLayers,
                                 TriggerQuery triggers = TriggerQuery::UseGlobal) const;

  // ---- Counts, for tests and tools ----
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sniper
