// PhysicsWorld bodies: building a Bullet rigid body from the body's colliders, its settings, and the body API.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/physics_world_impl.hpp"

namespace sniper {

namespace {

// Below these speeds for Bullet's deactivation time (2 s) a body goes to sleep. Bullet's own defaults (0.8 m/s)
// would freeze slowly rolling props.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;

// A pure shift, used to add a shape's centre to its collider's frame.
btTransform translation(const btVector3& v) { return btTransform(btQuaternion::getIdentity(), v); }

}  // namespace

// =====================================================================================================================
// Building bodies
// =====================================================================================================================

void PhysicsWorld::Impl::rebuildBody(std::uint32_t bi) {
  // Sorts the body's colliders into parts (merged into the Bullet body's shape) and riders
  // (separate objects that follow it), then derives the shape, centre of mass and inertia from the
  // parts. The body's origin stays where it was although the centre of mass may move.
  BodySlot& b = bodies_[bi];
  btRigidBody& rb = b.proxy->body;
  const btTransform origin = bodyOrigin(b);
  // Both origins are computed here because comLocal and its inverse are replaced further down.
  // This one is the origin at the previous interpolation transform.
  const btTransform originBefore = rb.getInterpolationWorldTransform() * b.comLocalInv;
  // Bullet keeps pairs and contacts that depend on the shape, so the body leaves the world before
  // its shape changes. On the call from createBody() it has not been added yet and there is no
  // handle.
  if (rb.getBroadphaseHandle() != nullptr) world_.removeRigidBody(&rb);

  b.parts.clear();
  for (std::uint32_t c : b.members) {
    ColliderSlot& slot = colliders_[c];
    // A disabled collider, a trigger or a concave shape adds no mass and is not a part.
    const bool part = slot.enabled && !slot.trigger && !slot.built.concave;
    if (part) {
      // A former rider loses its own object, or it would collide alongside the body that now
      // contains it. This also lowers the rider count.
      removeProxy(c);
      slot.part = true;
      slot.childIndex = -1;
      b.parts.push_back(c);
    } else if (slot.part || (slot.enabled && !slot.proxy)) {
      // Reached by a collider that has just stopped being a part, or an enabled one with no object
      // yet. A rider that already has its object is left alone, so callers that change its flags
      // must remove the object first.
      slot.part = false;
      placeCollider(c);
    }
  }

  ProxyInfo& info = b.proxy->info;
  info.compound = false;
  info.collider = kNone;
  info.layerBits = 0;
  info.round = false;
  for (std::uint32_t c : b.parts) info.round = info.round || colliders_[c].built.round;
  // The body still points at the old compound until setCollisionShape() below, so it is kept alive
  // to the end of this method.
  std::unique_ptr<btCompoundShape> oldCompound = std::move(b.compound);
  if (b.parts.empty()) {
    rb.setCollisionShape(&emptyShape_);
    b.comLocal.setIdentity();
    // No shape to take inertia from: use a 1 m cube's so the body still turns under torque.
    b.inertiaPerKg = btVector3(1.0f, 1.0f, 1.0f) / 6.0f;
  } else if (b.parts.size() == 1) {
    ColliderSlot& slot = colliders_[b.parts[0]];
    rb.setCollisionShape(slot.built.shape.get());
    // The Bullet body sits at the shape's centre. With no rotation, a collider at (0, 1, 0) whose
    // centre is (0, 0.5, 0) puts it at (0, 1.5, 0) from the body's origin.
    b.comLocal = slot.local * translation(slot.built.centre);
    // Taken for 1 kg; applyBodySettings() multiplies by the mass, so a mass change needs no
    // rebuild.
    slot.built.shape->calculateLocalInertia(1.0f, b.inertiaPerKg);
    info.collider = b.parts[0];
    info.layerBits = layerBit(slot.layer);
  } else {
    const int n = static_cast<int>(b.parts.size());
    // The first argument turns on the compound's internal box tree, here from nine children up.
    auto compound = std::make_unique<btCompoundShape>(n > 8, n);
    std::vector<btScalar> masses;
    masses.reserve(b.parts.size());
    float totalVolume = 0.0f;
    for (std::uint32_t c : b.parts) totalVolume += colliders_[c].built.volume;
    for (std::uint32_t c : b.parts) {
      ColliderSlot& slot = colliders_[c];
      slot.childIndex = compound->getNumChildShapes();
      compound->addChildShape(slot.local * translation(slot.built.centre), slot.built.shape.get());
      // Mass is shared by volume and the shares add up to 1, which makes the resulting inertia per
      // kilogram. Volumes 1 and 3 give 0.25 and 0.75; if the total is zero the parts share
      // equally.
      masses.push_back(totalVolume > 0.0f ? slot.built.volume / totalVolume : 1.0f / static_cast<float>(n));
      info.layerBits |= layerBit(slot.layer);
    }
    // Put the Bullet body at the centre of mass on the principal axes, as the solver expects.
    btTransform principal;
    compound->calculatePrincipalAxisTransform(masses.data(), principal, b.inertiaPerKg);
    const btTransform principalInv = principal.inverse();
    // The children were placed relative to the body's origin and are now expressed relative to the
    // principal frame, so that comLocal times the child gives the same place as before. Passing
    // false puts off the box update until all have moved.
    for (int i = 0; i < n; ++i) {
      compound->updateChildTransform(i, principalInv * compound->getChildTransform(i), false);
    }
    compound->recalculateLocalAabb();
    // The compound gets the same tags as setShapeTags() gives a single shape, with the layer bits
    // of all its parts combined.
    compound->setUserPointer(this);
    compound->setUserIndex(static_cast<int>(info.layerBits));
    b.comLocal = principal;
    info.compound = true;
    rb.setCollisionShape(compound.get());
    b.compound = std::move(compound);
  }
  b.comLocalInv = b.comLocal.inverse();
  // The new centre of mass is placed from the saved origin, so adding or removing a part does not
  // make the object jump.
  rb.setWorldTransform(origin * b.comLocal);
  // The previous transform gets the same new offset. Otherwise the shift of the centre would look
  // like movement since the last step.
  rb.setInterpolationWorldTransform(originBefore * b.comLocal);
  // Settings first: Bullet files the body as static, kinematic or dynamic when it is added.
  applyBodySettings(b);
  world_.addRigidBody(&rb, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  syncRiders(b);
}

// Pushes the slot's settings into the Bullet body in full, so a setter can change one field and
// call this. It may run while the body is in the world, but a change between kinematic and dynamic
// has to go through rebuildBody().
void PhysicsWorld::Impl::applyBodySettings(BodySlot& b) {
  btRigidBody& rb = b.proxy->body;
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) {
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Inertia grows in proportion to mass: 1/6 per kilogram at 3 kg gives 0.5.
    rb.setMassProps(b.mass, b.inertiaPerKg * b.mass);
  }
  // setMassProps marks a zero-mass body static; a kinematic body is not static to us.
  rb.setCollisionFlags(flags);
  // setMassProps() changes the inertia in the body's own axes; this brings the world-space tensor
  // up to date with it and the current rotation.
  rb.updateInertiaTensor();
  rb.setDamping(0.0f, 0.0f);  // drag is ours, see preTick
  rb.setFriction(kFriction);
  rb.setSleepingThresholds(kSleepLinear, kSleepAngular);
  const std::uint8_t lock = b.rotationLock;
  // The factors act on world axes. A lock on X alone gives (0, 1, 1), which cancels torque about X
  // and leaves the other two.
  rb.setAngularFactor(btVector3((lock & kFreezeRotationX) ? 0.0f : 1.0f, (lock & kFreezeRotationY) ? 0.0f : 1.0f,
                                (lock & kFreezeRotationZ) ? 0.0f : 1.0f));
  if (b.kinematic || !b.sleepAllowed) {
    // The forced call is needed because Bullet's ordinary setActivationState() does not leave
    // DISABLE_DEACTIVATION again.
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else if (rb.getActivationState() == DISABLE_DEACTIVATION) {
    rb.forceActivationState(ACTIVE_TAG);
  }
  if (b.useGravity) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(toBt(gravity_));
  } else {
    // Without this flag, adding a dynamic body to the world would give it the world's gravity
    // again.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  if (b.continuous && !b.parts.empty()) {
    // The thinnest part decides for the whole body. A smallest half extent of 0.1 m gives a
    // threshold of 0.05 m per step and a swept sphere of radius 0.09 m.
    float smallest = colliders_[b.parts[0]].built.minHalfExtent;
    for (std::uint32_t c : b.parts) smallest = std::min(smallest, colliders_[c].built.minHalfExtent);
    // Once it moves more than half its thickness in a step, sweep a sphere just inside the body: the body then
    // stops a few millimetres into what it meets, and the contact pushes it back only gently.
    rb.setCcdMotionThreshold(0.5f * smallest);
    rb.setCcdSweptSphereRadius(0.9f * smallest);
  } else {
    // A zero threshold turns Bullet's sweep off for this body.
    rb.setCcdMotionThreshold(0.0f);
    rb.setCcdSweptSphereRadius(0.0f);
  }
}

// Carries the riders along when the body is moved or rebuilt outside the step. Members without an
// object of their own (parts and disabled colliders) are skipped, and the boxes are only marked
// for a later update.
void PhysicsWorld::Impl::syncRiders(const BodySlot& b) {
  if (b.riderCount == 0) return;
  const btTransform origin = bodyOrigin(b);
  for (std::uint32_t c : b.members) {
    ColliderSlot& slot = colliders_[c];
    if (!slot.proxy) continue;
    slot.proxy->object.setWorldTransform(origin * slot.local * translation(slot.built.centre));
    markAabbDirty(slot.proxy->object, slot.proxy->info);
  }
}

// =====================================================================================================================
// Bodies
// =====================================================================================================================

BodyId PhysicsWorld::createBody(const BodyDesc& desc) {
  Impl& w = *impl_;
  const std::uint32_t index = physics_detail::takeSlot(w.bodies_, w.freeBodies_, w.liveBodies_);
  Impl::BodySlot& b = w.bodies_[index];
  b.user = desc.user;
  // Zero, negative, infinite and NaN masses all become 1 kg. NaN fails the comparison with zero,
  // and it also differs from 1 below, so it is reported too.
  b.mass = (desc.mass > 0.0f && std::isfinite(desc.mass)) ? desc.mass : 1.0f;
  if (b.mass != desc.mass) diag("PHYSICS", "body mass " + std::to_string(desc.mass) + " is not usable, using 1 kg");
  b.useGravity = desc.useGravity;
  b.kinematic = desc.kinematic;
  b.continuous = desc.continuous;
  b.sleepAllowed = desc.sleepAllowed;
  b.rotationLock = desc.rotationLock & kFreezeRotationAll;
  b.members.clear();
  b.parts.clear();
  b.riderCount = 0;
  b.comLocal.setIdentity();
  b.comLocalInv.setIdentity();
  // The empty shape and unit inertia are placeholders that rebuildBody() replaces.
  btRigidBody::btRigidBodyConstructionInfo ci(b.mass, nullptr, &w.emptyShape_, btVector3(1, 1, 1));
  // comLocal is still the identity, so this pose is the body's origin, and rebuildBody() reads it
  // back as such.
  ci.m_startWorldTransform = toBt(desc.pose);
  b.proxy = std::make_unique<BodyProxy>(ci);
  physics_detail::ProxyInfo& info = b.proxy->info;
  info.body = index;
  // With 0 as the first argument, std::max also turns NaN into 0.
  info.drag = std::max(0.0f, desc.drag);
  info.angularDrag = std::max(0.0f, desc.angularDrag);
  // The info lives in the heap-allocated proxy, so this pointer stays valid if the slot itself
  // moves in memory.
  b.proxy->body.setUserPointer(&info);
  // This has to precede the velocities, because it sets the angular factor that filters the
  // starting spin.
  w.rebuildBody(index);
  if (!b.kinematic) {
    b.proxy->body.setLinearVelocity(toBt(desc.velocity));
    b.proxy->body.setAngularVelocity(toBt(desc.angularVelocity) * b.proxy->body.getAngularFactor());
  }
  return {index, b.generation};
}

void PhysicsWorld::destroyBody(BodyId id) {
  Impl& w = *impl_;
  Impl::BodySlot* b = w.body(id);
  if (b == nullptr) return;
  // The colliders stay as static colliders where they are, as when a rigid body is taken off an object.
  const std::vector<std::uint32_t> members = b->members;
  // Works on a copy, since detachFromBody() erases from the body's own member list.
  for (std::uint32_t c : members) {
    w.forgetContacts(c);
    // No rebuild, as the body is about to go. Detaching turns the collider's local pose into a
    // world pose, which placeCollider() then uses for the static object.
    w.detachFromBody(c, false);
    w.placeCollider(c);
  }
  btRigidBody& rb = b->proxy->body;
  if (rb.getBroadphaseHandle() != nullptr) w.world_.removeRigidBody(&rb);
  // The list of dirty boxes holds raw pointers, so the body must leave it before it is freed.
  if (b->proxy->info.aabbDirty) {
    w.dirtyAabbs_.erase(std::remove(w.dirtyAabbs_.begin(), w.dirtyAabbs_.end(), &rb), w.dirtyAabbs_.end());
  }
  // The body goes before the compound it points at.
  b->proxy.reset();
  b->compound.reset();
  b->alive = false;
  w.freeBodies_.push_back(id.index);
  --w.liveBodies_;
}

bool PhysicsWorld::contains(BodyId id) const { return impl_->body(id) != nullptr; }

// Gives the body's origin, not Bullet's centre of mass. An id with no live body gives a default
// pose.
Pose PhysicsWorld::pose(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? toPose(impl_->bodyOrigin(*b)) : Pose{};
}

// Moves the body at once and keeps its velocity. Riders are moved along in the same call.
void PhysicsWorld::setPose(BodyId id, const Pose& pose) {
  Impl& w = *impl_;
  Impl::BodySlot* b = w.body(id);
  if (b == nullptr) return;
  btRigidBody& rb = b->proxy->body;
  const btTransform t = toBt(pose) * b->comLocal;
  // toBt() has already replaced an unusable rotation, so this checks the position. The squared
  // length also overflows in single precision for huge values: a coordinate of 1e20 is refused.
  if (!std::isfinite(t.getOrigin().length2())) {
    diag("PHYSICS", "body pose is not finite, ignored");
    return;
  }
  if (b->kinematic) {
    // Leave the interpolation transform where the body was: the step derives the push velocity from the move.
    rb.setWorldTransform(t);
  } else {
    // For a dynamic body this also moves the interpolation transform, so the jump does not count
    // as motion.
    rb.setCenterOfMassTransform(t);
    rb.activate(true);
  }
  w.markAabbDirty(rb, b->proxy->info);
  w.syncRiders(*b);
}

// The velocity of the centre of mass, in metres per second; zero for an id with no live body.
glm::vec3 PhysicsWorld::velocity(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? toGlm(b->proxy->body.getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setVelocity(BodyId id, glm::vec3 v) {
  Impl::BodySlot* b = impl_->body(id);
  // One test covers three components: a NaN or infinity in any of them makes the sum non-finite,
  // even when infinities of opposite sign meet.
  if (b == nullptr || b->kinematic || !std::isfinite(v.x + v.y + v.z)) return;
  b->proxy->body.setLinearVelocity(toBt(v));
  // Setting a velocity does not wake a Bullet body, and a sleeping one would not move.
  b->proxy->body.activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? toGlm(b->proxy->body.getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId id, glm::vec3 v) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr || b->kinematic || !std::isfinite(v.x + v.y + v.z)) return;
  btRigidBody& rb = b->proxy->body;
  // Spin about locked axes is removed here, since Bullet applies the angular factor to torques and
  // not to a velocity set directly.
  rb.setAngularVelocity(toBt(v) * rb.getAngularFactor());
  rb.activate(true);
}

void PhysicsWorld::addForce(BodyId id, glm::vec3 force, ForceMode mode) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr || b->kinematic || !std::isfinite(force.x + force.y + force.z)) return;
  btRigidBody& rb = b->proxy->body;
  const btVector3 f = toBt(force);
  // Force and Acceleration build up until the step uses them, while Impulse and VelocityChange act
  // at once. For 2 kg and a value of 6, Force accelerates by 3 and Acceleration by 6 metres per
  // second squared; Impulse adds 3 and VelocityChange 6 metres per second.
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(f); break;
    case ForceMode::Acceleration: rb.applyCentralForce(f * b->mass); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor()); break;
  }
  rb.activate(true);
}

void PhysicsWorld::addTorque(BodyId id, glm::vec3 torque, ForceMode mode) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr || b->kinematic || !std::isfinite(torque.x + torque.y + torque.z)) return;
  btRigidBody& rb = b->proxy->body;
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force: rb.applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: the world inertia tensor times it.
      const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
      // The inertia is diagonal in the Bullet body's frame, because that frame lies on the
      // principal axes.
      const btVector3 inertia = b->inertiaPerKg * b->mass;
      const btMatrix3x3 world = basis.scaled(inertia) * basis.transpose();
      rb.applyTorque(world * t);
      break;
    }
    case ForceMode::Impulse: rb.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor()); break;
  }
  rb.activate(true);
}

// Returns the stored mass for a kinematic body too, though Bullet holds zero for it. As stored
// masses are positive, 0 means there is no such body.
float PhysicsWorld::mass(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? b->mass : 0.0f;
}

void PhysicsWorld::setMass(BodyId id, float mass) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr) return;
  // Written as a negated comparison so that NaN is refused as well.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    diag("PHYSICS", "body mass " + std::to_string(mass) + " is not usable, kept " + std::to_string(b->mass));
    return;
  }
  b->mass = mass;
  // The centre of mass does not depend on the total mass, so no rebuild is needed. On a kinematic
  // body the new mass takes effect once it becomes dynamic.
  impl_->applyBodySettings(*b);
}

float PhysicsWorld::drag(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? b->proxy->info.drag : 0.0f;
}

void PhysicsWorld::setDrag(BodyId id, float drag) {
  Impl::BodySlot* b = impl_->body(id);
  // Kept in the proxy's info and not passed to Bullet, whose damping stays at zero. Negative and
  // non-finite values become 0.
  if (b != nullptr) b->proxy->info.drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
}

float PhysicsWorld::angularDrag(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? b->proxy->info.angularDrag : 0.0f;
}

void PhysicsWorld::setAngularDrag(BodyId id, float drag) {
  Impl::BodySlot* b = impl_->body(id);
  if (b != nullptr) b->proxy->info.angularDrag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
}

bool PhysicsWorld::useGravity(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b && b->useGravity;
}

void PhysicsWorld::setUseGravity(BodyId id, bool use) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr || b->useGravity == use) return;
  b->useGravity = use;
  impl_->applyBodySettings(*b);
  // A body resting asleep would otherwise stay in the air after gravity is switched on.
  b->proxy->body.activate(true);
}

bool PhysicsWorld::isKinematic(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b && b->kinematic;
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr || b->kinematic == kinematic) return;
  b->kinematic = kinematic;
  btRigidBody& rb = b->proxy->body;
  // Old speeds are dropped in both directions, so a body that becomes dynamic starts at rest.
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  // Sets the previous transform equal to the current one, so that no leftover move is read as a
  // push velocity. rebuildBody() preserves this equality.
  rb.setInterpolationWorldTransform(rb.getWorldTransform());
  // Bullet keeps kinematic and dynamic bodies in different lists: take the body out and put it back.
  impl_->rebuildBody(id.index);
  rb.activate(true);
}

std::uint8_t PhysicsWorld::rotationLock(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? b->rotationLock : std::uint8_t{kRotationFree};
}

void PhysicsWorld::setRotationLock(BodyId id, std::uint8_t lock) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr) return;
  b->rotationLock = lock & kFreezeRotationAll;
  impl_->applyBodySettings(*b);
  btRigidBody& rb = b->proxy->body;
  // The new lock affects later torques only, so spin already present about the locked axes is
  // taken out here.
  rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
}

bool PhysicsWorld::isContinuous(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b && b->continuous;
}

void PhysicsWorld::setContinuous(BodyId id, bool continuous) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr) return;
  b->continuous = continuous;
  // Recomputes the sweep threshold and radius from the current parts; a body with no parts gets no
  // sweep.
  impl_->applyBodySettings(*b);
}

bool PhysicsWorld::sleepAllowed(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b && b->sleepAllowed;
}

void PhysicsWorld::setSleepAllowed(BodyId id, bool allowed) {
  Impl::BodySlot* b = impl_->body(id);
  if (b == nullptr) return;
  b->sleepAllowed = allowed;
  impl_->applyBodySettings(*b);
  // Restarts the idle timer. When sleep is allowed again the body returns to the active state and
  // has to come to rest first.
  if (!allowed) b->proxy->body.activate(true);
}

bool PhysicsWorld::isSleeping(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  // A body that merely wants to deactivate still counts as awake.
  return b && b->proxy->body.getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::wakeUp(BodyId id) {
  Impl::BodySlot* b = impl_->body(id);
  if (b != nullptr) b->proxy->body.activate(true);
}

std::uint64_t PhysicsWorld::bodyUser(BodyId id) const {
  const Impl::BodySlot* b = impl_->body(id);
  return b ? b->user : 0;
}

void PhysicsWorld::setBodyUser(BodyId id, std::uint64_t user) {
  Impl::BodySlot* b = impl_->body(id);
  if (b != nullptr) b->user = user;
}

}  // namespace sniper
