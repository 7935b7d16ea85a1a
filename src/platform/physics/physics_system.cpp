#include "platform/physics/physics_system.hpp"

#include <algorithm>
#include <array>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {
namespace {

Pose worldPose(const Transform& t) { return {t.position(), t.rotation()}; }

bool samePose(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

// The nearest Rigidbody up the hierarchy that is live in the physics world.
Rigidbody* owningBody(const Collider& c) {
  // The walk starts at the collider's own object, so a body beside it wins over one on a parent. A
  // Rigidbody whose id is still null is passed over and the search goes on upwards; add and remove
  // of a body both rely on that.
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    if (auto* b = t->gameObject().getComponent<Rigidbody>(); b && b->id()) return b;
  }
  return nullptr;
}

}  // namespace

Collider* PhysicsSystem::collider(std::uint64_t user) const {
  auto it = colliders_.find(user);
  return it == colliders_.end() ? nullptr : it->second;
}

Rigidbody* PhysicsSystem::body(std::uint64_t user) const {
  auto it = bodies_.find(user);
  return it == bodies_.end() ? nullptr : it->second;
}

void PhysicsSystem::add(Collider& c) {
  if (c.id_) return;
  c.user_ = nextUser_++;
  c.body_ = owningBody(c);
  ColliderDesc d;
  d.shape = c.shape();
  d.user = c.user_;
  d.layer = c.gameObject().layer();
  d.trigger = c.isTrigger;
  d.pose = worldPose(c.transform());
  d.scale = c.transform().lossyScale();
  d.body = c.body_ ? c.body_->id_ : BodyId{};
  c.id_ = world_.createCollider(d);
  c.lastShape_ = d.shape;
  c.lastLayer_ = d.layer;
  c.lastTrigger_ = d.trigger;
  c.lastPose_ = d.pose;
  c.lastScale_ = d.scale;
  c.syncedAt_ = Transform::changeStamp();
  colliders_[c.user_] = &c;
  colliderList_.push_back(&c);
}

void PhysicsSystem::remove(Collider& c) {
  if (!c.id_) return;
  world_.destroyCollider(c.id_);
  colliders_.erase(c.user_);
  colliderList_.erase(std::remove(colliderList_.begin(), colliderList_.end(), &c), colliderList_.end());
  c.id_ = {};
  c.body_ = nullptr;
}

void PhysicsSystem::reattach(Collider& c) {
  if (!c.id_) return;
  Rigidbody* b = owningBody(c);
  // Only a real change of owner reaches the physics world, so this may be called for colliders
  // that already sit on the right body.
  if (b == c.body_) return;
  c.body_ = b;
  world_.setColliderBody(c.id_, b ? b->id_ : BodyId{});
}

void PhysicsSystem::add(Rigidbody& b) {
  if (b.id_) return;
  b.user_ = nextUser_++;
  BodyDesc d = b.desiredDesc();
  d.user = b.user_;
  d.pose = worldPose(b.transform());
  if (b.pendingVelocity_) d.velocity = *b.pendingVelocity_;
  b.pendingVelocity_.reset();
  b.id_ = world_.createBody(d);
  b.lastDesc_ = d;
  b.lastPose_ = d.pose;
  b.syncedAt_ = Transform::changeStamp();
  bodies_[b.user_] = &b;
  bodyList_.push_back(&b);
  for (const auto& p : b.pending_) {
    if (p.torque)
      world_.addTorque(b.id_, p.v, p.mode);
    else
      world_.addForce(b.id_, p.v, p.mode);
  }
  b.pending_.clear();
  // Colliders below it that were static (or on an outer body) now ride on it.
  for (Collider* c : b.gameObject().getComponentsInChildren<Collider>(true)) reattach(*c);
}

void PhysicsSystem::remove(Rigidbody& b) {
  if (!b.id_) return;
  const BodyId id = b.id_;
  // Clearing the id first makes owningBody skip this body, so its colliders move to an outer body
  // or become static. That happens before destroyBody, while the body still exists in the world,
  // and leaves no collider's body_ pointing at it.
  b.id_ = {};
  for (Collider* c : colliderList_) {
    if (c->body_ == &b) reattach(*c);
  }
  world_.destroyBody(id);
  bodies_.erase(b.user_);
  bodyList_.erase(std::remove(bodyList_.begin(), bodyList_.end(), &b), bodyList_.end());
}

void PhysicsSystem::syncBody(Rigidbody& b) {
  const BodyDesc want = b.desiredDesc();
  BodyDesc& had = b.lastDesc_;
  if (want.mass != had.mass) world_.setMass(b.id_, want.mass);
  if (want.drag != had.drag) world_.setDrag(b.id_, want.drag);
  if (want.angularDrag != had.angularDrag) world_.setAngularDrag(b.id_, want.angularDrag);
  if (want.useGravity != had.useGravity) world_.setUseGravity(b.id_, want.useGravity);
  if (want.kinematic != had.kinematic) world_.setKinematic(b.id_, want.kinematic);
  if (want.continuous != had.continuous) world_.setContinuous(b.id_, want.continuous);
  if (want.rotationLock != had.rotationLock) world_.setRotationLock(b.id_, want.rotationLock);
  had.mass = want.mass;
  had.drag = want.drag;
  had.angularDrag = want.angularDrag;
  had.useGravity = want.useGravity;
  had.kinematic = want.kinematic;
  had.continuous = want.continuous;
  had.rotationLock = want.rotationLock;
  // Kinematic bodies follow their transform; a dynamic body moved by code is teleported.
  if (!b.transform().changedSince(b.syncedAt_)) return;
  b.syncedAt_ = Transform::changeStamp();
  const Pose now = worldPose(b.transform());
  if (!samePose(now, b.lastPose_)) {
    world_.setPose(b.id_, now);
    b.lastPose_ = now;
  }
}

void PhysicsSystem::syncCollider(Collider& c) {
  const Transform& t = c.transform();
  const int layer = c.gameObject().layer();
  if (layer != c.lastLayer_) {
    world_.setLayer(c.id_, layer);
    c.lastLayer_ = layer;
  }
  if (c.isTrigger != c.lastTrigger_) {
    world_.setTrigger(c.id_, c.isTrigger);
    c.lastTrigger_ = c.isTrigger;
  }
  if (!c.hasShape(c.lastShape_)) {
    ColliderShape shape = c.shape();
    world_.setColliderShape(c.id_, shape);
    c.lastShape_ = std::move(shape);
  }
  // Most colliders are the city's and never move: only a change up the hierarchy since the last look costs a pose.
  if (!t.changedSince(c.syncedAt_)) return;
  c.syncedAt_ = Transform::changeStamp();
  const Pose pose = worldPose(t);
  const Vec3 scale = t.lossyScale();
  if (samePose(pose, c.lastPose_) && scale == c.lastScale_) return;
  c.lastPose_ = pose;
  c.lastScale_ = scale;
  if (c.body_ && c.body_->id_) {
    const Transform& bt = c.body_->transform();
    const Quat inv = glm::inverse(bt.rotation());
    world_.setColliderLocalPose(c.id_, {inv * (pose.position - bt.position()), glm::normalize(inv * pose.rotation)},
                                scale);
  } else {
    world_.setColliderPose(c.id_, pose, scale);
  }
}

void PhysicsSystem::physicsStep(World& world, float dt) {
  for (Rigidbody* b : bodyList_) syncBody(*b);
  for (Collider* c : colliderList_) syncCollider(*c);
  world_.step(dt);
  bool anyMoved = false;
  for (Rigidbody* b : bodyList_) {
    if (b->isKinematic) continue;
    const Pose p = world_.pose(b->id_);
    if (samePose(p, b->lastPose_)) continue;
    b->transform().setPositionAndRotation(p.position, p.rotation);
    // Read back what the transform now holds, so that float round trips through a parent do not look like a move.
    b->lastPose_ = worldPose(b->transform());
    b->syncedAt_ = Transform::changeStamp();
    anyMoved = true;
  }
  // Colliders that ride on a dynamic body are where the world put them; remember it so they are not pushed back.
  // That is all of them, not only those of a body that moved: a body moved with its parent body. When no body moved,
  // no transform did, and what they remember still holds.
  if (anyMoved) {
    for (Collider* c : colliderList_) {
      if (c->body_ && !c->body_->isKinematic) {
        c->lastPose_ = worldPose(c->transform());
        c->lastScale_ = c->transform().lossyScale();
        c->syncedAt_ = Transform::changeStamp();
      }
    }
  }
  deliverContacts(world);
}

void PhysicsSystem::deliverContacts(World& world) {
  // A copy: handlers may create or destroy colliders, which changes the world's event list only at the next step,
  // but keep this independent of that detail.
  delivering_.assign(world_.contactEvents().begin(), world_.contactEvents().end());
  const std::vector<ContactEvent>& events = delivering_;
  auto dynamicSide = [this](const ColliderRef& r) {
    Rigidbody* b = r.bodyUser ? body(r.bodyUser) : nullptr;
    return b && !b->isKinematic;
  };
  for (const ContactEvent& e : events) {
    // As in the engine the game was written for, a solid contact between bodies that nothing pushes (kinematic or
    // static on both sides) is not reported; triggers are.
    if (!e.trigger && !dynamicSide(e.a) && !dynamicSide(e.b)) continue;
    for (int side = 0; side < 2; ++side) {
      const ColliderRef& self = side == 0 ? e.a : e.b;
      const ColliderRef& other = side == 0 ? e.b : e.a;
      Collider* mine = collider(self.colliderUser);
      Collider* theirs = collider(other.colliderUser);
      if (!mine || !theirs || !mine->alive() || !theirs->alive()) continue;
      std::array<GameObject*, 2> targets{&mine->gameObject(), nullptr};
      if (Rigidbody* rb = mine->body_; rb && &rb->gameObject() != &mine->gameObject()) targets[1] = &rb->gameObject();
      Collision info;
      if (!e.trigger) {
        info.collider = theirs;
        info.rigidbody = theirs->body_;
        info.gameObject = &theirs->gameObject();
        info.transform = &theirs->transform();
        info.point = e.point;
        info.normal = side == 0 ? e.normal : -e.normal;
        info.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
      }
      for (GameObject* target : targets) {
        if (!target || !target->activeInHierarchy()) continue;
        std::vector<Ref<Component>>& comps = receivers_;  // no handler delivers contacts itself
        comps.clear();
        for (const auto& c : target->components()) comps.emplace_back(c.get());
        for (const Ref<Component>& ref : comps) {
          Component* c = ref.get();
          if (!c || !theirs->alive()) continue;
          if (e.trigger) {
            if (e.phase == ContactPhase::Begin)
              c->onTriggerEnter(*theirs);
            else
              c->onTriggerExit(*theirs);
          } else if (e.phase == ContactPhase::Begin) {
            c->onCollisionEnter(info);
          }
        }
      }
    }
  }
  (void)world;
}

}  // namespace sniper
