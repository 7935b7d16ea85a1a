// The physics service as the scene sees it: the Rigidbody and collider components, the contact report handed to
// components (Collision), and the queries game code calls (Physics::raycast and friends).
//
// A collider belongs to the Rigidbody on its own object or the nearest ancestor that has one; without one it is
// static. Colliders follow their object's transform: objects moved by code or by path movers drag their colliders
// along, and dynamic bodies write their motion back to their transform after every physics step.
//
// Contacts: after each physics step, onCollisionEnter (solid pairs) or onTriggerEnter / onTriggerExit (pairs with a
// trigger) reach every component of the collider's object and, for colliders of a compound, of the body's object.
// As in the engine the game was written for, they also reach disabled components. A trigger pair needs a rigid body
// on one side; a solid pair needs a dynamic (not kinematic) body on one side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/physics_world.hpp"

namespace sniper {

class World;
class GameObject;
class Transform;
class Rigidbody;
class PhysicsSystem;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0};

  Rigidbody* attachedRigidbody() const;
  ColliderId id() const { return id_; }

  void onEnable() override;
  void onDisable() override;

  // The shape in the collider's own space (sizes before the object's scale).
  virtual ColliderShape shape() const = 0;
  // Whether shape() would be `s`.
  virtual bool hasShape(const ColliderShape& s) const;

 private:
  friend class PhysicsSystem;
  ColliderId id_;
  std::uint64_t user_ = 0;
  Rigidbody* body_ = nullptr;
  // What was last handed to the physics world, to push only changes, and the transform change stamp it was read at:
  // a collider whose object and ancestors have not changed since is not looked at again.
  std::uint64_t syncedAt_ = 0;
  Pose lastPose_;
  Vec3 lastScale_{1};
  int lastLayer_ = -1;
  bool lastTrigger_ = false;
  ColliderShape lastShape_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};
  ColliderShape shape() const override { return BoxShape::fromSize(size, center); }
  bool hasShape(const ColliderShape& s) const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape shape() const override { return SphereShape{radius, center}; }
  bool hasShape(const ColliderShape& s) const override;
};

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 = X, 1 = Y, 2 = Z
  ColliderShape shape() const override;
  bool hasShape(const ColliderShape& s) const override;
};

// A triangle mesh: one of the primitive names "plane" (10 x 10 m, facing up) and "quad" (1 x 1 m, facing -Z), or
// explicit vertices and indices.
class MeshCollider final : public Collider {
 public:
  std::string mesh = "plane";
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  ColliderShape shape() const override;
  bool hasShape(const ColliderShape& s) const override;
};

class Rigidbody final : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;
  int constraints = 0;             // RotationLock bits
  int collisionDetectionMode = 0;  // 0 discrete, 1 continuous (fast bodies such as bullets)

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // rad/s
  void setAngularVelocity(Vec3 w);
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void wakeUp();
  bool isSleeping() const;
  BodyId id() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  friend class Collider;
  BodyDesc desiredDesc() const;
  BodyId id_;
  std::uint64_t user_ = 0;
  Pose lastPose_;               // pose last written to or read from the transform
  std::uint64_t syncedAt_ = 0;  // transform change stamp when lastPose_ was taken
  BodyDesc lastDesc_;           // settings last handed to the world
  // Forces asked for before the body exists (on the frame it is created) wait here.
  struct Pending {
    Vec3 v;
    ForceMode mode;
    bool torque;
  };
  std::vector<Pending> pending_;
  std::optional<Vec3> pendingVelocity_;
};

// What a component learns about the other side of a contact.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body, if any
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vec3 point{0};
  Vec3 normal{0};  // towards the receiving side
  Vec3 relativeVelocity{0};
};

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject() const;
  Transform* transform() const;
};

// Queries over the running world's physics. Layer masks are bit masks (bit n = layer n); the game's signed int
// masks convert with layerMaskFromInt. All return nothing when the world has no physics service.
struct Physics {
  static std::optional<RaycastHit> raycast(World& world, Vec3 origin, Vec3 direction,
                                           float maxDistance = PhysicsWorld::kMaxRayDistance,
                                           std::uint32_t layerMask = kDefaultRaycastLayers,
                                           TriggerQuery triggers = TriggerQuery::UseGlobal);
  static std::vector<RaycastHit> raycastAll(World& world, Vec3 origin, Vec3 direction,
                                            float maxDistance = PhysicsWorld::kMaxRayDistance,
                                            std::uint32_t layerMask = kDefaultRaycastLayers,
                                            TriggerQuery triggers = TriggerQuery::UseGlobal);
  static std::optional<RaycastHit> linecast(World& world, Vec3 from, Vec3 to,
                                            std::uint32_t layerMask = kDefaultRaycastLayers,
                                            TriggerQuery triggers = TriggerQuery::UseGlobal);
  static void setQueriesHitTriggers(World& world, bool hit);
  static Vec3 gravity(World& world);
  static void setGravity(World& world, Vec3 g);
};

}  // namespace sniper
