// Inside of PhysicsWorld, shared by its implementation files: physics_world.cpp (set-up, filters, step, contacts),
// physics_bodies.cpp, physics_colliders.cpp and physics_queries.cpp. Not for use outside the physics service.
//
// How our objects map onto Bullet's:
//   - a static collider is one btCollisionObject (a Proxy);
//   - a body is one btRigidBody. Its enabled solid convex colliders ("parts") are its shape: the part's own shape
//     when there is one, a btCompoundShape when there are several. The Bullet body sits at the centre of mass;
//     `comLocal` takes the body's origin there, so the wrapper sees the origin;
//   - trigger, mesh and plane colliders on a body ("riders") are their own btCollisionObjects, moved with the body,
//     because Bullet decides contact response per object, not per compound child.
// Every Bullet object carries a ProxyInfo in its user pointer, so filters and queries read layer bits and owners
// without touching our slot arrays.
#pragma once

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/shape_builder.hpp"

namespace sniper {

namespace physics_detail {

// Takes a free slot (or a new one) and brings it to life under a new generation, so old handles to it go stale.
template <class Slot>
std::uint32_t takeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeList, std::size_t& liveCount) {
  std::uint32_t index;
  if (!freeList.empty()) {
    index = freeList.back();
    freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[index];
  slot.alive = true;
  ++slot.generation;
  ++liveCount;
  return index;
}

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Friction of every surface; the engine the game was written for defaulted to 0.6.
inline constexpr btScalar kFriction = 0.6f;

struct ProxyInfo {
  std::uint32_t layerBits = 0;     // layers of the colliders in this object; 0 = touches nothing
  std::uint32_t body = kNone;      // owning body slot, kNone for a static collider
  std::uint32_t collider = kNone;  // the collider when the object holds one; kNone for a compound or empty body
  bool compound = false;           // body whose shape is a compound: ray and contact child indices pick the part
  bool trigger = false;
  bool plane = false;       // planes are answered analytically by queries
  bool round = false;       // holds a sphere or capsule, see physics_queries.cpp
  bool aabbDirty = false;   // pose changed since Bullet last saw it; queued in Impl::dirtyAabbs_
  bool partsMoved = false;  // bodies only: parts of its compound moved; its local box is made again once, at the flush
  float drag = 0.0f;        // bodies only, read inside the step
  float angularDrag = 0.0f;
  btVector3 preStepVelocity{0.0f, 0.0f, 0.0f};  // bodies only: velocity before this step's contacts
};

// A Bullet collision object of a static collider or a rider, with its info next to it.
struct Proxy {
  btCollisionObject object;
  ProxyInfo info;
};

struct BodyProxy {
  explicit BodyProxy(const btRigidBody::btRigidBodyConstructionInfo& ci) : body(ci) {}
  btRigidBody body;
  ProxyInfo info;
};

struct ColliderSlot {
  std::uint32_t generation = 0;
  bool alive = false;
  ColliderShape desc;
  BuiltShape built;
  std::unique_ptr<Proxy> proxy;                    // static collider or rider; null while a part of its body's shape
  btTransform local = btTransform::getIdentity();  // world pose when static, else offset from the body's origin
  glm::vec3 scale{1.0f};
  std::uint64_t user = 0;
  std::uint32_t body = kNone;
  std::uint8_t layer = 0;
  bool trigger = false;
  bool enabled = true;
  bool part = false;    // one of its body's parts
  int childIndex = -1;  // child of the body's compound, when it is one
};

struct BodySlot {
  std::uint32_t generation = 0;
  bool alive = false;
  std::unique_ptr<BodyProxy> proxy;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::uint32_t> members;  // every collider on this body
  std::vector<std::uint32_t> parts;    // the members forming its shape, in compound child order
  std::uint32_t riderCount = 0;
  btTransform comLocal = btTransform::getIdentity();  // body origin -> Bullet body (centre of mass)
  btTransform comLocalInv = btTransform::getIdentity();
  btVector3 inertiaPerKg{1.0f, 1.0f, 1.0f};
  std::uint64_t user = 0;
  float mass = 1.0f;
  bool useGravity = true;
  bool kinematic = false;
  bool continuous = false;
  bool sleepAllowed = true;
  std::uint8_t rotationLock = kRotationFree;
};

}  // namespace physics_detail

// The implementation files name these without the namespace.
using physics_detail::BodyProxy;
using physics_detail::kFriction;
using physics_detail::kNone;
using physics_detail::Proxy;
using physics_detail::ProxyInfo;
using physics_detail::toBt;
using physics_detail::toGlm;
using physics_detail::toPose;

class PhysicsWorld::Impl {
 public:
  using ColliderSlot = physics_detail::ColliderSlot;
  using BodySlot = physics_detail::BodySlot;

  Impl();
  ~Impl();

  // ---- Lookups ----
  ColliderSlot* collider(ColliderId id);
  const ColliderSlot* collider(ColliderId id) const;
  BodySlot* body(BodyId id);
  const BodySlot* body(BodyId id) const;
  ColliderRef refOf(std::uint32_t collider) const;
  // The collider a Bullet object stands for, given the child index Bullet reports (compound part, or -1).
  std::uint32_t colliderOf(const ProxyInfo& info, int childIndex) const;
  btTransform bodyOrigin(const BodySlot& body) const;
  btTransform colliderWorld(const ColliderSlot& slot) const;
  // Where a collider's own Bullet object sits: its origin moved by the shape's centre offset.
  btTransform proxyWorld(const ColliderSlot& slot) const;

  // ---- Filters ----
  std::uint32_t collideMask(std::uint32_t layerBits) const;
  bool pairAllowed(const ProxyInfo& a, const ProxyInfo& b) const;

  // ---- Placing colliders and building bodies ----
  void setShapeTags(ColliderSlot& slot);
  void removeProxy(std::uint32_t collider);
  void placeCollider(std::uint32_t collider);  // puts an enabled static collider or rider into the world
  void rebuildBody(std::uint32_t body);
  void applyBodySettings(BodySlot& body);
  void syncRiders(const BodySlot& body);
  void markAabbDirty(btCollisionObject& object, ProxyInfo& info);
  void flushAabbs(bool onlyInactive);
  void refreshAllProxies();
  void forgetContacts(std::uint32_t collider);
  void detachFromBody(std::uint32_t collider, bool rebuild);

  // ---- Step ----
  static void preTick(btDynamicsWorld* world, btScalar dt);
  void scanContacts();

  // ---- Queries ----
  void prepareQuery() const;

  // Bullet, in construction order.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  struct PairFilter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  } pairFilter_;
  btEmptyShape emptyShape_;

  std::vector<ColliderSlot> colliders_;
  std::vector<std::uint32_t> freeColliders_;
  std::size_t liveColliders_ = 0;
  std::vector<BodySlot> bodies_;
  std::vector<std::uint32_t> freeBodies_;
  std::size_t liveBodies_ = 0;
  std::size_t bodiesWithRiders_ = 0;
  std::vector<std::uint32_t> planes_;  // colliders whose plane is in the world

  std::array<std::uint32_t, kPhysicsLayerCount> layerMatrix_{};
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  bool queriesHitBackfaces_ = false;
  bool proxiesDirty_ = false;
  bool warnedBadStep_ = false;
  float stepDt_ = 0.0f;

  mutable std::vector<btCollisionObject*> dirtyAabbs_;
  physics_detail::ContactTracker tracker_;
  std::vector<physics_detail::ContactTracker::Pair> ended_;
  std::vector<ContactEvent> events_;
};

}  // namespace sniper
