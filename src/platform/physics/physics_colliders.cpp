// PhysicsWorld colliders: putting static colliders and riders into the Bullet world, and the collider API.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/physics_world_impl.hpp"

namespace sniper {

namespace {

// A collider is either a part of its body's Bullet shape, a separate object (static, or riding on
// a body), or, while disabled, just data in its slot. Solid convex colliders on a body go through
// rebuildBody(), the others through placeCollider(). slot.local is a world pose without a body and
// relative to the body with one, so attaching and detaching convert it. Bullet points at shapes
// the slot owns, so a collider leaves Bullet before its shape is replaced and is put back after.
int clampLayer(int layer) {
  if (layer >= 0 && layer < kPhysicsLayerCount) return layer;
  diag("PHYSICS", "collider layer " + std::to_string(layer) + " is outside 0..31, using 0");
  return 0;
}

// True when a pose pushed in again is the one we have, up to the float noise of going through world space far from
// the origin (a hundredth of a millimetre, a few microradians): saves a shape update per collider per frame.
bool nearlySame(const btTransform& a, const btTransform& b) {
  const btScalar eps = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
  const btQuaternion qa = a.getRotation();
  btQuaternion qb = b.getRotation();
  // A quaternion and its negative are the same rotation, so both are brought to the same sign
  // before subtracting.
  if (qa.dot(qb) < 0.0f) qb = -qb;
  const btQuaternion d = qa - qb;
  // For small turns a component changes by half the angle, so 2e-6 corresponds to about 4
  // microradians.
  return std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z()), std::abs(d.w())}) < 2e-6f;
}

btTransform translation(const btVector3& v) { return btTransform(btQuaternion::getIdentity(), v); }

}  // namespace

// =====================================================================================================================
// Placing colliders
// =====================================================================================================================

void PhysicsWorld::Impl::setShapeTags(ColliderSlot& slot) {
  // The tags sit on the shape, so they must be set again whenever the shape or the layer changes.
  slot.built.shape->setUserPointer(this);
  slot.built.shape->setUserIndex(static_cast<int>(layerBit(slot.layer)));
}

// The pairs vanish without an end being reported. If the collider still touches something in the
// next scan, that counts as a new begin.
void PhysicsWorld::Impl::forgetContacts(std::uint32_t c) { tracker_.forget(c); }

// Takes the collider's own object out of the world and out of the lists that refer to it. Does
// nothing when there is none, so callers need not check.
void PhysicsWorld::Impl::removeProxy(std::uint32_t c) {
  ColliderSlot& slot = colliders_[c];
  if (!slot.proxy) return;
  btCollisionObject& object = slot.proxy->object;
  if (object.getBroadphaseHandle() != nullptr) world_.removeCollisionObject(&object);
  if (slot.proxy->info.aabbDirty) {
    dirtyAabbs_.erase(std::remove(dirtyAabbs_.begin(), dirtyAabbs_.end(), &object), dirtyAabbs_.end());
  }
  if (slot.proxy->info.plane) planes_.erase(std::remove(planes_.begin(), planes_.end(), c), planes_.end());
  // An object on a body is a rider. The count can only be corrected while slot.body still names
  // that body, so callers clear slot.body afterwards.
  if (slot.body != kNone && bodies_[slot.body].riderCount > 0) {
    if (--bodies_[slot.body].riderCount == 0) --bodiesWithRiders_;
  }
  slot.proxy.reset();
}

// Builds the collider's own object afresh from the slot, as static or rider. It also clears the
// part state, so a part must be placed here only when its body is being rebuilt or destroyed.
void PhysicsWorld::Impl::placeCollider(std::uint32_t c) {
  ColliderSlot& slot = colliders_[c];
  removeProxy(c);
  slot.part = false;
  slot.childIndex = -1;
  // A disabled collider keeps its slot, pose and membership but has nothing in the Bullet world.
  if (!slot.enabled) return;
  slot.proxy = std::make_unique<Proxy>();
  btCollisionObject& object = slot.proxy->object;
  ProxyInfo& info = slot.proxy->info;
  info.layerBits = layerBit(slot.layer);
  info.body = slot.body;
  info.collider = c;
  info.trigger = slot.trigger;
  info.plane = slot.built.plane;
  info.round = slot.built.round;
  object.setUserPointer(&info);
  object.setCollisionShape(slot.built.shape.get());
  object.setFriction(kFriction);
  int flags = 0;
  // Overlaps with a trigger are still detected, but nothing is pushed apart.
  if (slot.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (slot.body == kNone) {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    object.setWorldTransform(proxyWorld(slot));
  } else {
    // A rider follows its body; Bullet treats it as a kinematic object that we move.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object.setWorldTransform(proxyWorld(slot));
    BodySlot& b = bodies_[slot.body];
    // bodiesWithRiders_ counts bodies, not riders, so it rises with a body's first rider only.
    if (b.riderCount++ == 0) ++bodiesWithRiders_;
  }
  object.setCollisionFlags(flags);
  // Bullet's own group filter lets every pair through; the layers travel in layerBits instead.
  world_.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // Static colliders sleep so the step skips their boxes; riders stay awake so the step refreshes theirs.
  object.forceActivationState(slot.body == kNone ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  if (info.plane) planes_.push_back(c);
}

// Leaves the collider without a body or an object but at the same place in the world. The caller
// then has to place it, attach it elsewhere or free it.
void PhysicsWorld::Impl::detachFromBody(std::uint32_t c, bool rebuild) {
  ColliderSlot& slot = colliders_[c];
  if (slot.body == kNone) return;
  const std::uint32_t bi = slot.body;
  BodySlot& b = bodies_[bi];
  // Read before the flag is cleared, because only losing a part changes the body's shape and mass.
  const bool wasPart = slot.part;
  removeProxy(c);
  // Has to run while slot.body is still set. Local (0, 1, 0) on an unrotated body at (5, 0, 0)
  // becomes world (5, 1, 0).
  slot.local = colliderWorld(slot);
  b.members.erase(std::remove(b.members.begin(), b.members.end(), c), b.members.end());
  slot.body = kNone;
  slot.part = false;
  slot.childIndex = -1;
  // Until this rebuild the body still uses the collider's shape. A caller that passes false must
  // dispose of the body itself.
  if (wasPart && rebuild) rebuildBody(bi);
}

// =====================================================================================================================
// Colliders
// =====================================================================================================================

ColliderId PhysicsWorld::createCollider(const ColliderDesc& desc) {
  Impl& w = *impl_;
  const std::uint32_t index = physics_detail::takeSlot(w.colliders_, w.freeColliders_, w.liveColliders_);
  Impl::ColliderSlot& slot = w.colliders_[index];
  // The description is kept so that a later change of scale can build the shape again.
  slot.desc = desc.shape;
  slot.scale = desc.scale;
  slot.built = physics_detail::buildShape(desc.shape, desc.scale);
  slot.user = desc.user;
  slot.layer = static_cast<std::uint8_t>(clampLayer(desc.layer));
  slot.trigger = desc.trigger;
  slot.enabled = desc.enabled;
  slot.part = false;
  slot.childIndex = -1;
  slot.body = kNone;
  w.setShapeTags(slot);
  const btTransform world = toBt(desc.pose);
  Impl::BodySlot* b = w.body(desc.body);
  if (desc.body && b == nullptr) diag("PHYSICS", "collider created on a destroyed body, made static");
  if (b != nullptr) {
    slot.body = desc.body.index;
    // The given pose is in world space even with a body. World (5, 1, 0) on an unrotated body at
    // (5, 0, 0) is stored as (0, 1, 0).
    slot.local = w.bodyOrigin(*b).inverse() * world;
    b->members.push_back(index);
    // A new part changes the centre of mass and inertia, hence the full rebuild. A trigger or
    // concave collider just gets its own object, and a disabled one gets none.
    if (slot.enabled && !slot.trigger && !slot.built.concave) {
      w.rebuildBody(desc.body.index);
    } else {
      w.placeCollider(index);
    }
  } else {
    slot.local = world;
    w.placeCollider(index);
  }
  return {index, slot.generation};
}

void PhysicsWorld::destroyCollider(ColliderId id) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr) return;
  w.forgetContacts(id.index);
  // The body is rebuilt without this shape before the shape is freed below.
  w.detachFromBody(id.index, true);
  // A static collider has no body, so the detach above returned early and left its object in
  // place.
  w.removeProxy(id.index);
  slot->built = {};
  slot->desc = BoxShape{};
  slot->alive = false;
  w.freeColliders_.push_back(id.index);
  --w.liveColliders_;
}

bool PhysicsWorld::contains(ColliderId id) const { return impl_->collider(id) != nullptr; }

Pose PhysicsWorld::colliderPose(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  return slot ? toPose(impl_->colliderWorld(*slot)) : Pose{};
}

glm::vec3 PhysicsWorld::colliderScale(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  return slot ? slot->scale : glm::vec3(1.0f);
}

void PhysicsWorld::setColliderPose(ColliderId id, const Pose& pose, glm::vec3 scale) {
  Impl::ColliderSlot* slot = impl_->collider(id);
  if (slot == nullptr) return;
  btTransform local = toBt(pose);
  // With a body, the world pose is converted using the body's present origin, so move the body
  // first if both change.
  if (slot->body != kNone) local = impl_->bodyOrigin(impl_->bodies_[slot->body]).inverse() * local;
  setColliderLocalPose(id, toPose(local), scale);
}

void PhysicsWorld::setColliderLocalPose(ColliderId id, const Pose& localPose, glm::vec3 scale) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr) return;
  const btTransform local = toBt(localPose);
  if (!std::isfinite(local.getOrigin().length2())) {
    diag("PHYSICS", "collider pose is not finite, ignored");
    return;
  }
  // Scales are compared exactly, and any difference builds a new shape.
  if (scale != slot->scale) {
    // New sizes mean a new shape; the pose goes in with it.
    slot->local = local;
    slot->scale = scale;
    setColliderShape(id, slot->desc);
    return;
  }
  // The stored pose is not updated on this path, so slow drift adds up against it and gets through
  // once it exceeds the tolerance.
  if (nearlySame(local, slot->local)) return;
  slot->local = local;
  if (slot->proxy) {
    slot->proxy->object.setWorldTransform(w.proxyWorld(*slot));
    if (slot->body == kNone) {
      // Static colliders sleep, so Bullet would not look at the new box by itself.
      if (slot->proxy->object.getBroadphaseHandle()) w.world_.updateSingleAabb(&slot->proxy->object);
    } else {
      // The body's riders often move together, so their boxes are only marked here and refreshed
      // later.
      w.markAabbDirty(slot->proxy->object, slot->proxy->info);
    }
    return;
  }
  // Neither an object nor a part means the collider is disabled; the stored pose is used when it
  // is enabled again.
  if (!slot->part) return;
  Impl::BodySlot& b = w.bodies_[slot->body];
  btRigidBody& rb = b.proxy->body;
  const btTransform shapeFrame = local * translation(slot->built.centre);
  if (b.compound) {
    // A character moves every limb each frame: the compound's box is made again once for all of them, not per limb.
    b.compound->updateChildTransform(slot->childIndex, b.comLocalInv * shapeFrame, false);
    b.proxy->info.partsMoved = true;
  } else {
    // The one part is the body's frame: move the frame and keep the origin (and its motion) where they are.
    const btTransform origin = w.bodyOrigin(b);
    const btTransform originBefore = rb.getInterpolationWorldTransform() * b.comLocalInv;
    // The frame and its inverse change together, since the origin is computed from one and the
    // Bullet transform from the other.
    b.comLocal = shapeFrame;
    b.comLocalInv = shapeFrame.inverse();
    rb.setWorldTransform(origin * b.comLocal);
    rb.setInterpolationWorldTransform(originBefore * b.comLocal);
  }
  w.markAabbDirty(rb, b.proxy->info);
}

void PhysicsWorld::setColliderShape(ColliderId id, const ColliderShape& shape) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr) return;
  // setColliderLocalPose() passes the slot's own description in, and copying it onto itself is
  // skipped.
  if (&shape != &slot->desc) slot->desc = shape;
  // The old shape may be in use by Bullet until the collider is taken out, so build first and swap after.
  physics_detail::BuiltShape built = physics_detail::buildShape(slot->desc, slot->scale);
  const bool wasPart = slot->part;
  w.removeProxy(id.index);
  if (wasPart) {
    // Take the body off the old shape before it goes.
    btRigidBody& rb = w.bodies_[slot->body].proxy->body;
    if (rb.getBroadphaseHandle() != nullptr) w.world_.removeRigidBody(&rb);
    rb.setCollisionShape(&w.emptyShape_);
    w.bodies_[slot->body].compound.reset();
  }
  slot->built = std::move(built);
  w.setShapeTags(*slot);
  // A former part needs the rebuild even if its new shape is concave: the body then loses the
  // part, and rebuildBody() places the collider as a rider.
  if (slot->body != kNone && (wasPart || (slot->enabled && !slot->trigger && !slot->built.concave))) {
    w.rebuildBody(slot->body);
  } else {
    w.placeCollider(id.index);
  }
}

// Moves the collider to another body, or to none, without changing its place in the world. An id
// with no live body makes it static.
void PhysicsWorld::setColliderBody(ColliderId id, BodyId bodyId) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr) return;
  Impl::BodySlot* b = w.body(bodyId);
  const std::uint32_t target = b ? bodyId.index : kNone;
  if (target == slot->body) return;
  w.forgetContacts(id.index);
  w.detachFromBody(id.index, true);
  w.removeProxy(id.index);
  if (b == nullptr) {
    w.placeCollider(id.index);
    return;
  }
  // Detaching left a world pose in slot.local, and a static collider has one already, so a single
  // conversion serves both cases.
  slot->local = w.bodyOrigin(*b).inverse() * slot->local;
  slot->body = target;
  b->members.push_back(id.index);
  if (slot->enabled && !slot->trigger && !slot->built.concave) {
    w.rebuildBody(target);
  } else {
    w.placeCollider(id.index);
  }
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  if (slot == nullptr || slot->body == kNone) return {};
  return {slot->body, impl_->bodies_[slot->body].generation};
}

int PhysicsWorld::layer(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  return slot ? slot->layer : 0;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr) return;
  const auto clamped = static_cast<std::uint8_t>(clampLayer(layer));
  if (clamped == slot->layer) return;
  slot->layer = clamped;
  w.setShapeTags(*slot);
  if (slot->proxy) {
    slot->proxy->info.layerBits = layerBit(clamped);
    // Makes Bullet drop the pairs it has cached for this object, so that they are filtered again
    // by the new layer.
    if (slot->proxy->object.getBroadphaseHandle()) w.world_.refreshBroadphaseProxy(&slot->proxy->object);
  } else if (slot->part) {
    Impl::BodySlot& b = w.bodies_[slot->body];
    // Gathered from all parts again, because another part may still be on the old layer and its
    // bit must stay.
    std::uint32_t bits = 0;
    for (std::uint32_t c : b.parts) bits |= layerBit(w.colliders_[c].layer);
    b.proxy->info.layerBits = bits;
    // With a single part there is no compound, and setShapeTags() has already tagged the shape the
    // body uses.
    if (b.compound) b.compound->setUserIndex(static_cast<int>(bits));
    w.world_.refreshBroadphaseProxy(&b.proxy->body);
  }
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  return slot && slot->trigger;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr || slot->trigger == trigger) return;
  w.forgetContacts(id.index);
  slot->trigger = trigger;
  if (slot->body != kNone) {
    // rebuildBody() leaves a rider that has an object as it is, so the object is removed to have
    // it made again with the new trigger flag.
    w.removeProxy(id.index);
    w.rebuildBody(slot->body);
  } else {
    w.placeCollider(id.index);
  }
}

bool PhysicsWorld::isEnabled(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  return slot && slot->enabled;
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
  Impl& w = *impl_;
  Impl::ColliderSlot* slot = w.collider(id);
  if (slot == nullptr || slot->enabled == enabled) return;
  // Pairs from before the switch are dropped in both directions, so enabling the collider on top
  // of another reports a new begin.
  w.forgetContacts(id.index);
  slot->enabled = enabled;
  if (slot->body != kNone) {
    // A rider being disabled has to lose its object here, because rebuildBody() would not remove
    // it. A part being disabled is dropped by the rebuild itself.
    w.removeProxy(id.index);
    w.rebuildBody(slot->body);
  } else {
    w.placeCollider(id.index);
  }
}

std::uint64_t PhysicsWorld::colliderUser(ColliderId id) const {
  const Impl::ColliderSlot* slot = impl_->collider(id);
  return slot ? slot->user : 0;
}

void PhysicsWorld::setColliderUser(ColliderId id, std::uint64_t user) {
  Impl::ColliderSlot* slot = impl_->collider(id);
  if (slot != nullptr) slot->user = user;
}

}  // namespace sniper
