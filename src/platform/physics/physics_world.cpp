// PhysicsWorld: Bullet set-up, lookups and pair filters, the step and its contact events, world settings. Bodies
// are in physics_bodies.cpp, colliders in physics_colliders.cpp, ray queries in physics_queries.cpp; see
// physics_world_impl.hpp for how our objects map onto Bullet's.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/physics_world_impl.hpp"

namespace sniper {

namespace {

// Contact points closer than this count as touching. Bullet keeps points a little apart from the surface too;
// this is the same kind of allowance the engine the game was written for used (1 cm).
constexpr btScalar kTouchDistance = 0.01f;

// Bullet calls this for each pair of child shapes once two compounds, or a compound and another
// shape, have passed the broadphase. The broadphase filter sees a whole compound's layers at once,
// so this check drops the children whose own layers do not meet.
bool compoundChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
  // Shapes of our worlds carry their world in the user pointer and their layer bit in the user index; anything
  // else (a raw Bullet world in the same program) is left alone.
  const auto* world = static_cast<const PhysicsWorld::Impl*>(a->getUserPointer());
  // A pair is judged here only when both shapes name the same world. A null pointer, or shapes of
  // two different worlds, leaves the decision to Bullet's normal handling.
  if (world == nullptr || world != b->getUserPointer()) return true;
  // The user index is a signed int. The cast keeps the bit pattern, so layer 31, which sits in the
  // sign bit, still works as a mask.
  const auto bitsA = static_cast<std::uint32_t>(a->getUserIndex());
  const auto bitsB = static_cast<std::uint32_t>(b->getUserIndex());
  return (world->collideMask(bitsA) & bitsB) != 0;
}

}  // namespace

// =====================================================================================================================
// Impl setup
// =====================================================================================================================

PhysicsWorld::Impl::Impl() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
  // A full row for each layer means all pairs collide until setLayerCollision clears a bit.
  layerMatrix_.fill(kAllLayers);
  pairFilter_.impl = this;
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
  // Static colliders never move on their own; their boxes are refreshed when their pose is set.
  world_.setForceUpdateAllAabbs(false);
  world_.setGravity(toBt(gravity_));
  // `this` becomes the world's user info, which preTick reads back. The final `true` asks for the
  // call before the tick, so drag acts before forces and contacts are solved.
  world_.setInternalTickCallback(&Impl::preTick, this, true);
  // Zero means no layer, so a child check against this shape finds nothing in common. Bullet's
  // default index is -1, which would read as all 32 layers.
  emptyShape_.setUserIndex(0);
  // These two hooks are globals shared by the whole process. Each new Impl installs the same
  // function, which therefore has to find its world through the shapes and not through captured
  // state.
  gCompoundChildShapePairCallback = &compoundChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = &compoundChildPairAllowed;
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world touches its objects when it is destroyed, and ours die first: take them out now.
  for (auto& slot : colliders_) {
    // Bullet sets the broadphase handle when an object is added and clears it on removal, so a
    // null handle means there is nothing to take out.
    if (slot.proxy && slot.proxy->object.getBroadphaseHandle()) world_.removeCollisionObject(&slot.proxy->object);
  }
  for (auto& slot : bodies_) {
    if (slot.proxy && slot.proxy->body.getBroadphaseHandle()) world_.removeRigidBody(&slot.proxy->body);
  }
}

// =====================================================================================================================
// Lookups and filters
// =====================================================================================================================

PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::collider(ColliderId id) {
  if (id.index >= colliders_.size()) return nullptr;
  ColliderSlot& slot = colliders_[id.index];
  // Both tests matter: `alive` rejects a freed slot and the generation rejects an old handle to a
  // reused one. The null handle {0, 0} gets past the range check once a slot exists, so a live
  // slot must never have generation 0.
  return (slot.alive && slot.generation == id.generation) ? &slot : nullptr;
}

const PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::collider(ColliderId id) const {
  return const_cast<Impl*>(this)->collider(id);
}

PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::body(BodyId id) {
  if (id.index >= bodies_.size()) return nullptr;
  BodySlot& slot = bodies_[id.index];
  return (slot.alive && slot.generation == id.generation) ? &slot : nullptr;
}

const PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::body(BodyId id) const {
  return const_cast<Impl*>(this)->body(id);
}

// Takes a bare slot index and does no range or liveness check, so callers must pass an index they
// know is good. The handles it builds carry the slots' current generations.
ColliderRef PhysicsWorld::Impl::refOf(std::uint32_t c) const {
  const ColliderSlot& slot = colliders_[c];
  ColliderRef ref;
  ref.collider = {c, slot.generation};
  ref.colliderUser = slot.user;
  ref.layer = slot.layer;
  ref.trigger = slot.trigger;
  if (slot.body != kNone) {
    const BodySlot& b = bodies_[slot.body];
    ref.body = {slot.body, b.generation};
    ref.bodyUser = b.user;
  }
  return ref;
}

// Turns one side of a Bullet contact into a collider slot. For a compound, the child index picks
// the entry in `parts`, so `parts` must stay in the same order as the compound's children. An
// index outside the list, such as -1, gives kNone.
std::uint32_t PhysicsWorld::Impl::colliderOf(const ProxyInfo& info, int childIndex) const {
  if (!info.compound) return info.collider;
  const BodySlot& b = bodies_[info.body];
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= b.parts.size()) return kNone;
  return b.parts[static_cast<std::size_t>(childIndex)];
}

btTransform PhysicsWorld::Impl::bodyOrigin(const BodySlot& b) const {
  // Bullet places a rigid body at its centre of mass, so the offset is undone on the right, in
  // body space. With the centre 1 m above the origin and no rotation, a Bullet position of (5, 3,
  // 0) gives the origin (5, 2, 0).
  return b.proxy->body.getWorldTransform() * b.comLocalInv;
}

btTransform PhysicsWorld::Impl::colliderWorld(const ColliderSlot& slot) const {
  // `local` has two meanings: the world pose for a static collider, and the offset from the body's
  // origin for one on a body. Whatever changes `slot.body` must convert it too.
  if (slot.body == kNone) return slot.local;
  return bodyOrigin(bodies_[slot.body]) * slot.local;
}

btTransform PhysicsWorld::Impl::proxyWorld(const ColliderSlot& slot) const {
  // The shape's centre is applied last, in collider space, so it turns with the collider.
  return colliderWorld(slot) * btTransform(btQuaternion::getIdentity(), slot.built.centre);
}

// Joins the matrix rows of all the given layers. For 0b101 it adds row 0, clears that bit, adds
// row 2 and stops. The loop condition also keeps zero away from __builtin_ctz, whose result is
// undefined for it.
std::uint32_t PhysicsWorld::Impl::collideMask(std::uint32_t layerBits) const {
  std::uint32_t mask = 0;
  while (layerBits != 0) {
    mask |= layerMatrix_[static_cast<std::size_t>(__builtin_ctz(layerBits))];
    layerBits &= layerBits - 1;
  }
  return mask;
}

bool PhysicsWorld::Impl::pairAllowed(const ProxyInfo& a, const ProxyInfo& b) const {
  // Two static colliders never meet, and a body never meets its own riders.
  if (a.body == b.body) return false;
  // One direction is enough because the matrix is symmetric. For a compound this passes if any of
  // its layers meets the other side; compoundChildPairAllowed then sorts out the children.
  return (collideMask(a.layerBits) & b.layerBits) != 0;
}

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto* infoA =
      static_cast<const ProxyInfo*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  const auto* infoB =
      static_cast<const ProxyInfo*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  if (infoA == nullptr || infoB == nullptr) return false;
  return impl->pairAllowed(*infoA, *infoB);
}

// =====================================================================================================================
// Broadphase upkeep
// =====================================================================================================================

void PhysicsWorld::Impl::markAabbDirty(btCollisionObject& object, ProxyInfo& info) {
  // The flag keeps an object from being listed twice. The list holds raw pointers until flushAabbs
  // clears it, so an object must not be destroyed while it is still listed.
  if (info.aabbDirty) return;
  info.aabbDirty = true;
  dirtyAabbs_.push_back(&object);
}

void PhysicsWorld::Impl::flushAabbs(bool onlyInactive) {
  for (btCollisionObject* object : dirtyAabbs_) {
    auto* info = static_cast<ProxyInfo*>(object->getUserPointer());
    info->aabbDirty = false;
    // The compound's local box must be rebuilt before the skip for active objects below, because
    // Bullet derives the world box from it in either case.
    if (info->partsMoved) {
      info->partsMoved = false;
      if (btCompoundShape* compound = bodies_[info->body].compound.get()) compound->recalculateLocalAabb();
    }
    // Active objects get new boxes from Bullet at the start of the step anyway.
    if (onlyInactive && object->isActive()) continue;
    if (object->getBroadphaseHandle() != nullptr) world_.updateSingleAabb(object);
  }
  dirtyAabbs_.clear();
}

void PhysicsWorld::Impl::refreshAllProxies() {
  // The broadphase only filters pairs when they first overlap; after the layer matrix changed, pairs already
  // overlapping must be found again.
  btCollisionObjectArray& objects = world_.getCollisionObjectArray();
  // Refreshing destroys and recreates the broadphase proxy, which drops its old pairs and makes
  // Bullet ask the pair filter again.
  for (int i = 0; i < objects.size(); ++i) world_.refreshBroadphaseProxy(objects[i]);
  proxiesDirty_ = false;
}

// =====================================================================================================================
// Step and contacts
// =====================================================================================================================

void PhysicsWorld::Impl::preTick(btDynamicsWorld* world, btScalar dt) {
  auto* self = static_cast<Impl*>(world->getWorldUserInfo());
  btAlignedObjectArray<btRigidBody*>& bodies = self->world_.getNonStaticRigidBodies();
  for (int i = 0; i < bodies.size(); ++i) {
    btRigidBody* rb = bodies[i];
    auto* info = static_cast<ProxyInfo*>(rb->getUserPointer());
    if (info == nullptr) continue;
    if (!rb->isKinematicObject() && rb->isActive()) {
      // Dividing by 1 + drag * dt can slow a body but never reverse it. Drag 2 at dt 0.02 turns 10
      // m/s into about 9.62; drag 1000 divides by 21, where a factor of 1 - drag * dt would give
      // -19.
      if (info->drag > 0.0f) rb->setLinearVelocity(rb->getLinearVelocity() * (1.0f / (1.0f + info->drag * dt)));
      if (info->angularDrag > 0.0f) {
        rb->setAngularVelocity(rb->getAngularVelocity() * (1.0f / (1.0f + info->angularDrag * dt)));
      }
    }
    // Saved before the solver changes it, so contact events report the speed of the impact and not
    // of the rebound. Kinematic and sleeping bodies are recorded too, which keeps old values from
    // lingering.
    info->preStepVelocity = rb->getLinearVelocity();
  }
}

void PhysicsWorld::Impl::scanContacts() {
  events_.clear();
  tracker_.beginScan();
  const int manifolds = dispatcher_.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const auto* infoA = static_cast<const ProxyInfo*>(m->getBody0()->getUserPointer());
    const auto* infoB = static_cast<const ProxyInfo*>(m->getBody1()->getUserPointer());
    if (infoA == nullptr || infoB == nullptr) continue;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      // The distance is positive for a gap and negative for overlap: 0.004 and -0.02 count as
      // touching, 0.015 does not.
      if (pt.getDistance() > kTouchDistance) continue;
      const std::uint32_t a = colliderOf(*infoA, pt.m_index0);
      const std::uint32_t b = colliderOf(*infoB, pt.m_index1);
      if (a == kNone || b == kNone) continue;
      // The tracker works on collider pairs, not on manifolds or points. The event takes its point
      // and normal from the contact point at which `touch` reports the pair as new.
      if (!tracker_.touch(a, b)) continue;
      ContactEvent& e = events_.emplace_back();
      e.phase = ContactPhase::Begin;
      e.a = refOf(a);
      e.b = refOf(b);
      e.trigger = e.a.trigger || e.b.trigger;
      e.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      e.normal = toGlm(pt.m_normalWorldOnB);
      // Read through the body's own proxy because preTick fills in rigid bodies only; a rider's
      // separate info would not hold the velocity. A static side counts as zero, and spin is not
      // included.
      const btVector3 va = infoA->body != kNone ? bodies_[infoA->body].proxy->info.preStepVelocity : btVector3(0, 0, 0);
      const btVector3 vb = infoB->body != kNone ? bodies_[infoB->body].proxy->info.preStepVelocity : btVector3(0, 0, 0);
      e.relativeVelocity = toGlm(va - vb);
    }
  }
  ended_.clear();
  // Must follow the whole manifold loop, since a pair not touched by then is taken as ended.
  tracker_.endScan(ended_);
  for (const auto& pair : ended_) {
    const ColliderSlot& sa = colliders_[pair.a];
    const ColliderSlot& sb = colliders_[pair.b];
    // A pair that stopped because one side was switched off or its layers no longer meet ends silently.
    if (!sa.enabled || !sb.enabled) continue;
    if ((collideMask(layerBit(sa.layer)) & layerBit(sb.layer)) == 0) continue;
    ContactEvent& e = events_.emplace_back();
    e.phase = ContactPhase::End;
    e.a = refOf(pair.a);
    e.b = refOf(pair.b);
    e.trigger = e.a.trigger || e.b.trigger;
  }
}

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  // Written as a negated comparison so that NaN is caught as well; infinity passes that test and
  // needs isfinite. The early return leaves the previous step's events in place.
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    if (!w.warnedBadStep_) diag("PHYSICS", "step of " + std::to_string(dt) + " s ignored");
    w.warnedBadStep_ = true;
    return;
  }
  if (w.proxiesDirty_) w.refreshAllProxies();
  w.flushAabbs(true);
  w.stepDt_ = dt;
  // With zero substeps Bullet advances once by exactly `dt`, without saving up leftover time or
  // interpolating poses.
  w.world_.stepSimulation(dt, 0, dt);
  if (w.bodiesWithRiders_ > 0) {
    for (auto& b : w.bodies_) {
      // Riders are separate Bullet objects that the simulation does not carry along, so they are
      // moved after their body. A sleeping body has not moved and needs no update.
      if (b.alive && b.riderCount > 0 && !b.kinematic && b.proxy->body.isActive()) w.syncRiders(b);
    }
  }
  w.scanContacts();
}

const std::vector<ContactEvent>& PhysicsWorld::contactEvents() const { return impl_->events_; }

// =====================================================================================================================
// World settings
// =====================================================================================================================

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity_; }

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  // One NaN or infinite component makes the sum non-finite, so a single test covers all three.
  if (!std::isfinite(gravity.x + gravity.y + gravity.z)) {
    diag("PHYSICS", "gravity is not finite, keeping the old one");
    return;
  }
  impl_->gravity_ = gravity;
  impl_->world_.setGravity(toBt(gravity));
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers_; }
void PhysicsWorld::setQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers_ = hit; }
bool PhysicsWorld::queriesHitBackfaces() const { return impl_->queriesHitBackfaces_; }
void PhysicsWorld::setQueriesHitBackfaces(bool hit) { impl_->queriesHitBackfaces_ = hit; }

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) {
    diag("PHYSICS", "layer collision " + std::to_string(layerA) + "/" + std::to_string(layerB) + " out of range");
    return;
  }
  auto& m = impl_->layerMatrix_;
  const std::uint32_t before = m[static_cast<std::size_t>(layerA)];
  if (collide) {
    // Both rows are written to keep the matrix symmetric, which the one-way mask tests rely on.
    m[static_cast<std::size_t>(layerA)] |= layerBit(layerB);
    m[static_cast<std::size_t>(layerB)] |= layerBit(layerA);
  } else {
    m[static_cast<std::size_t>(layerA)] &= ~layerBit(layerB);
    m[static_cast<std::size_t>(layerB)] &= ~layerBit(layerA);
  }
  // Comparing row A alone is enough because row B changes along with it. The refresh waits for the
  // next step, so many changes in a row cost one pass over the objects.
  if (m[static_cast<std::size_t>(layerA)] != before) impl_->proxiesDirty_ = true;
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  // Unlike the setter, a layer out of range is answered with false and not logged.
  if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) return false;
  return (impl_->layerMatrix_[static_cast<std::size_t>(layerA)] & layerBit(layerB)) != 0;
}

// Kept as a separate count because the slot list also holds slots that are no longer alive.
std::size_t PhysicsWorld::bodyCount() const { return impl_->liveBodies_; }
std::size_t PhysicsWorld::colliderCount() const { return impl_->liveColliders_; }

}  // namespace sniper
