/*
 * Connects scene components to the physics world. Enabling a collider or rigidbody registers it
 * with the world's PhysicsSystem, and disabling it removes it again. After that the public fields
 * are plain data: before each step PhysicsSystem asks hasShape() and desiredDesc() whether they
 * still match what was last handed over, and pushes only differences. Rigidbody calls go straight
 * to the body once id_ is set, while velocity, forces and torques set earlier are kept for
 * PhysicsSystem::add. The Physics queries run in PhysicsWorld and have their user numbers turned
 * back into component pointers.
 */
#include "platform/physics/physics_components.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"

namespace sniper {
namespace {

// Exact field-by-field equality, with no tolerance, so even the smallest edit counts as a new
// shape.
bool sameShape(const ColliderShape& a, const ColliderShape& b) {
  // Must come first: the std::get below throws if b holds another alternative than a.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, BoxShape>) return x.halfExtents == y.halfExtents && x.centre == y.centre;
        if constexpr (std::is_same_v<T, SphereShape>) return x.radius == y.radius && x.centre == y.centre;
        if constexpr (std::is_same_v<T, CapsuleShape>)
          return x.radius == y.radius && x.height == y.height && x.axis == y.axis && x.centre == y.centre;
        if constexpr (std::is_same_v<T, MeshShape>) return x.vertices == y.vertices && x.indices == y.indices;
        if constexpr (std::is_same_v<T, PlaneShape>) return x.normal == y.normal;
      },
      a);
}

}  // namespace

// Colliders -------------------------------------------------------------------------------------------------------

Rigidbody* Collider::attachedRigidbody() const { return body_; }

bool Collider::hasShape(const ColliderShape& s) const { return sameShape(shape(), s); }

void Collider::onEnable() {
  if (auto* p = PhysicsSystem::of(world())) p->add(*this);
}

void Collider::onDisable() {
  if (auto* p = PhysicsSystem::of(world())) p->remove(*this);
}

// The primitives compare their fields with the shape in place: this is asked of every collider every physics step.
bool BoxCollider::hasShape(const ColliderShape& s) const {
  const auto* b = std::get_if<BoxShape>(&s);
  // The halving has to agree with what BoxShape::fromSize yields in shape(); otherwise
  // syncCollider would see a difference and push the shape again on every step. A size of 1
  // compares as half extents of 0.5.
  return b && b->halfExtents == size * 0.5f && b->centre == center;
}

bool SphereCollider::hasShape(const ColliderShape& s) const {
  const auto* b = std::get_if<SphereShape>(&s);
  return b && b->radius == radius && b->centre == center;
}

ColliderShape CapsuleCollider::shape() const {
  // Values other than 0 and 2 fall back to Y, so a direction of 7 gives an upright capsule.
  // hasShape() repeats this mapping, and the two must stay the same.
  const Axis axis = direction == 0 ? Axis::X : direction == 2 ? Axis::Z : Axis::Y;
  return CapsuleShape{radius, height, axis, center};
}

bool CapsuleCollider::hasShape(const ColliderShape& s) const {
  const auto* b = std::get_if<CapsuleShape>(&s);
  const Axis axis = direction == 0 ? Axis::X : direction == 2 ? Axis::Z : Axis::Y;
  return b && b->radius == radius && b->height == height && b->axis == axis && b->centre == center;
}

namespace {

// The built-in meshes. "quad": 1 x 1 m in XY, facing -Z (towards a camera that looks along +Z at it). "plane":
// 10 x 10 m in XZ, facing +Y.
const MeshShape& builtInMesh(const std::string& name) {
  static const MeshShape quad{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                              {0, 2, 1, 0, 3, 2}};
  static const MeshShape plane{{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3}};
  return name == "quad" ? quad : plane;
}

}  // namespace

bool MeshCollider::hasShape(const ColliderShape& s) const {
  // Compared field by field: building the shape copies the mesh, and this is asked every physics step.
  const auto* m = std::get_if<MeshShape>(&s);
  if (!m) return false;
  // Same choice as in shape(): explicit vertices win over the mesh name, and with no vertices the
  // indices are ignored.
  if (vertices.empty()) {
    const MeshShape& b = builtInMesh(mesh);
    return m->vertices == b.vertices && m->indices == b.indices;
  }
  if (m->vertices != vertices) return false;
  // n counts the indices that shape() would have kept. With indices {0, -1, 2} against a stored
  // {0, 2}, 0 matches at n = 0, -1 is skipped, 2 matches at n = 1, and n ends at 2, the stored
  // size.
  std::size_t n = 0;
  for (int i : indices) {
    if (i < 0) continue;
    // The size test guards the read after it when the component has more usable indices than the
    // stored shape.
    if (n == m->indices.size() || m->indices[n] != static_cast<std::uint32_t>(i)) return false;
    ++n;
  }
  // Catches the opposite case, a stored shape with indices left over.
  return n == m->indices.size();
}

ColliderShape MeshCollider::shape() const {
  if (vertices.empty()) return builtInMesh(mesh);
  MeshShape m;
  m.vertices = vertices;
  for (int i : indices) {
    // Negative indices are dropped before the cast, since -1 would become 4294967295. hasShape()
    // has to skip the same ones.
    if (i >= 0) m.indices.push_back(static_cast<std::uint32_t>(i));
  }
  return m;
}

// Rigidbody -------------------------------------------------------------------------------------------------------

BodyDesc Rigidbody::desiredDesc() const {
  // Fills only the settings that syncBody compares on each step; user, pose and starting velocity
  // are added by PhysicsSystem::add.
  BodyDesc d;
  // Zero, negative and NaN masses all become 0.001, so the world is given a positive mass.
  d.mass = mass > 0 ? mass : 1e-3f;
  d.drag = std::max(0.0f, drag);
  d.angularDrag = std::max(0.0f, angularDrag);
  d.useGravity = useGravity;
  d.kinematic = isKinematic;
  d.continuous = collisionDetectionMode != 0;
  // freezeRotation overrides constraints; without it, only the rotation bits of constraints pass
  // the mask.
  d.rotationLock = static_cast<std::uint8_t>(freezeRotation ? kFreezeRotationAll : (constraints & kFreezeRotationAll));
  return d;
}

void Rigidbody::onEnable() {
  if (auto* p = PhysicsSystem::of(world())) p->add(*this);
}

void Rigidbody::onDisable() {
  // Removal clears id_, so later calls to setVelocity, addForce and addTorque queue again until
  // the next enable.
  if (auto* p = PhysicsSystem::of(world())) p->remove(*this);
}

namespace {
PhysicsWorld* physicsOf(const Component& c) {
  auto* p = PhysicsSystem::of(c.world());
  return p ? &p->physics() : nullptr;
}
}  // namespace

Vec3 Rigidbody::velocity() const {
  auto* w = physicsOf(*this);
  // A waiting velocity is reported as if already applied, so a caller reads back what it set
  // before the body exists. PhysicsSystem::add clears it when it creates the body.
  if (pendingVelocity_) return *pendingVelocity_;
  return w && id_ ? w->velocity(id_) : Vec3(0);
}

void Rigidbody::setVelocity(Vec3 v) {
  auto* w = physicsOf(*this);
  if (w && id_)
    w->setVelocity(id_, v);
  else
    pendingVelocity_ = v;
}

Vec3 Rigidbody::angularVelocity() const {
  auto* w = physicsOf(*this);
  return w && id_ ? w->angularVelocity(id_) : Vec3(0);
}

void Rigidbody::setAngularVelocity(Vec3 v) {
  if (auto* w = physicsOf(*this); w && id_) w->setAngularVelocity(id_, v);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  auto* w = physicsOf(*this);
  if (w && id_)
    w->addForce(id_, force, mode);
  else
    pending_.push_back({force, mode, false});
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  auto* w = physicsOf(*this);
  if (w && id_)
    w->addTorque(id_, torque, mode);
  else
    pending_.push_back({torque, mode, true});
}

void Rigidbody::wakeUp() {
  if (auto* w = physicsOf(*this); w && id_) w->wakeUp(id_);
}

bool Rigidbody::isSleeping() const {
  auto* w = physicsOf(*this);
  return w && id_ ? w->isSleeping(id_) : false;
}

// Hits and queries ------------------------------------------------------------------------------------------------

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

namespace {

// Looks up the components by user number. A collider that is no longer registered gives no hit,
// while a missing body only leaves rigidbody null. The pointers are not owned, so a hit should not
// be kept past the life of its collider.
std::optional<RaycastHit> toHit(const PhysicsSystem& p, const RayHit& h) {
  Collider* c = p.collider(h.colliderUser);
  if (!c) return std::nullopt;
  return RaycastHit{h.point, h.normal, h.distance, c, h.bodyUser ? p.body(h.bodyUser) : nullptr};
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(World& world, Vec3 origin, Vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, TriggerQuery triggers) {
  auto* p = PhysicsSystem::of(world);
  if (!p) return std::nullopt;
  // Hits on colliders the scene no longer knows (none expected) are passed over by asking for all hits then.
  auto hit = p->physics().raycast(origin, direction, maxDistance, layerMask, triggers);
  if (!hit) return std::nullopt;
  if (auto h = toHit(*p, *hit)) return h;
  // raycastAll does not sort by distance, since plane hits are appended after the others, so the
  // nearest known collider has to be searched for. It stays empty if none of the hits can be
  // resolved.
  std::optional<RaycastHit> best;
  for (const RayHit& r : p->physics().raycastAll(origin, direction, maxDistance, layerMask, triggers)) {
    auto h = toHit(*p, r);
    if (h && (!best || h->distance < best->distance)) best = h;
  }
  return best;
}

// Hits come in the order the physics world reports them, not by distance; callers that need the
// nearest first must sort.
std::vector<RaycastHit> Physics::raycastAll(World& world, Vec3 origin, Vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, TriggerQuery triggers) {
  std::vector<RaycastHit> out;
  auto* p = PhysicsSystem::of(world);
  if (!p) return out;
  for (const RayHit& r : p->physics().raycastAll(origin, direction, maxDistance, layerMask, triggers)) {
    if (auto h = toHit(*p, r)) out.push_back(*h);
  }
  return out;
}

std::optional<RaycastHit> Physics::linecast(World& world, Vec3 from, Vec3 to, std::uint32_t layerMask,
                                            TriggerQuery triggers) {
  const Vec3 d = to - from;
  const float len = glm::length(d);
  // Coinciding end points have no direction, and the division below would be by zero.
  if (len <= 0) return std::nullopt;
  // From (0, 0, 0) to (0, 0, 4) this casts along (0, 0, 1) for at most 4, so nothing beyond the
  // end point is hit.
  return raycast(world, from, d / len, len, layerMask, triggers);
}

void Physics::setQueriesHitTriggers(World& world, bool hit) {
  if (auto* p = PhysicsSystem::of(world)) p->physics().setQueriesHitTriggers(hit);
}

Vec3 Physics::gravity(World& world) {
  auto* p = PhysicsSystem::of(world);
  // Without a physics service callers still get a usable downward gravity; setGravity has no
  // effect then, so this value stays.
  return p ? p->physics().gravity() : Vec3(0, -9.81f, 0);
}

void Physics::setGravity(World& world, Vec3 g) {
  if (auto* p = PhysicsSystem::of(world)) p->physics().setGravity(g);
}

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(PhysicsComponents) {
  bindAbstract<Collider>("Collider").field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
  bind<BoxCollider>("BoxCollider").base<Collider>().field("size", &BoxCollider::size);
  bind<SphereCollider>("SphereCollider").base<Collider>().field("radius", &SphereCollider::radius);
  bind<CapsuleCollider>("CapsuleCollider")
      .base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
  bind<MeshCollider>("MeshCollider")
      .base<Collider>()
      .field("mesh", &MeshCollider::mesh)
      .field("vertices", &MeshCollider::vertices)
      .field("indices", &MeshCollider::indices);
  bind<Rigidbody>("Rigidbody")
      .field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("freezeRotation", &Rigidbody::freezeRotation)
      .field("constraints", &Rigidbody::constraints)
      .field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
}

}  // namespace sniper
