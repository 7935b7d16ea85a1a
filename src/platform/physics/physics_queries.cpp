// Ray queries of PhysicsWorld: nearest hit, all hits, line tests.
//
// Bullet's own all-hits callback gives no way to tell which collider of a compound body was struck and has no
// layers; ours filters per collider by layer and trigger flag, reads the compound child index Bullet passes in the
// local shape info, and keeps one hit per collider. Planes are answered analytically: Bullet's plane shape is hit
// through two huge triangles, which is slow and faces the wrong way for back-face filtering.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/physics_world_impl.hpp"

namespace sniper {

namespace {

struct Ray {
  btVector3 from;
  btVector3 to;
  glm::vec3 origin;
  glm::vec3 direction;  // unit
  float length = 0.0f;
};

std::optional<Ray> makeRay(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !std::isfinite(origin.x + origin.y + origin.z)) return std::nullopt;
  if (!(maxDistance > 0.0f)) return std::nullopt;  // also NaN
  Ray ray;
  ray.origin = origin;
  ray.direction = direction / len;
  ray.length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
  ray.from = toBt(origin);
  ray.to = toBt(origin + ray.direction * ray.length);
  return ray;
}

// Shared filtering of both callbacks.
class FilteredRayCallback : public btCollisionWorld::RayResultCallback {
 public:
  FilteredRayCallback(const PhysicsWorld::Impl& world, const Ray& ray, std::uint32_t mask, bool triggers)
      : world_(world), ray_(ray), mask_(mask), triggers_(triggers) {
    baseFlags_ = world.queriesHitBackfaces_ ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces);
    m_flags = baseFlags_;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* info =
        static_cast<const ProxyInfo*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    if (info == nullptr || (info->layerBits & mask_) == 0 || (!triggers_ && info->trigger) || info->plane) return false;
    // Bullet tests the object right after this with the flags as they are now. Its default convex cast is exact on
    // boxes but misses round shapes by up to a centimetre; the GJK cast is within a millimetre there but slower.
    auto& flags = const_cast<FilteredRayCallback*>(this)->m_flags;
    flags = info->round ? (baseFlags_ | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest) : baseFlags_;
    return true;
  }

 protected:
  // The struck collider when it passes the filter, else kNone.
  std::uint32_t accept(const btCollisionWorld::LocalRayResult& r) const {
    const auto* info = static_cast<const ProxyInfo*>(r.m_collisionObject->getUserPointer());
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    const std::uint32_t c = world_.colliderOf(*info, child);
    if (c == kNone) return kNone;
    // A compound passes needsCollision when any of its parts does; check the part itself.
    if ((layerBit(world_.colliders_[c].layer) & mask_) == 0) return kNone;
    return c;
  }

  void fill(RayHit& hit, std::uint32_t c, const btCollisionWorld::LocalRayResult& r, bool normalInWorld) const {
    static_cast<ColliderRef&>(hit) = world_.refOf(c);
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const btScalar len = n.length();
    hit.normal = len > 0.0f ? toGlm(n / len) : -ray_.direction;
    hit.distance = r.m_hitFraction * ray_.length;
    hit.point = ray_.origin + ray_.direction * hit.distance;
  }

  const PhysicsWorld::Impl& world_;
  const Ray& ray_;
  std::uint32_t mask_;
  bool triggers_;
  unsigned baseFlags_ = 0;
};

class NearestCallback : public FilteredRayCallback {
 public:
  using FilteredRayCallback::FilteredRayCallback;

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Bullet only reports results nearer than m_closestHitFraction.
    const std::uint32_t c = accept(r);
    if (c == kNone) return m_closestHitFraction;
    fill(hit_, c, r, normalInWorld);
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }

  RayHit hit_;
};

class AllHitsCallback : public FilteredRayCallback {
 public:
  AllHitsCallback(const PhysicsWorld::Impl& world, const Ray& ray, std::uint32_t mask, bool triggers,
                  std::vector<RayHit>& out)
      : FilteredRayCallback(world, ray, mask, triggers), out_(out) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const std::uint32_t c = accept(r);
    if (c == kNone) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    // A mesh reports every triangle the ray crosses, one after another; keep the nearest per collider.
    if (!out_.empty() && lastObject_ == r.m_collisionObject && out_.back().collider.index == c) {
      if (r.m_hitFraction * ray_.length < out_.back().distance) fill(out_.back(), c, r, normalInWorld);
      return m_closestHitFraction;
    }
    lastObject_ = r.m_collisionObject;
    fill(out_.emplace_back(), c, r, normalInWorld);
    return m_closestHitFraction;  // stays 1: keep going to the end of the ray
  }

 private:
  std::vector<RayHit>& out_;
  const btCollisionObject* lastObject_ = nullptr;
};

bool seesTriggers(const PhysicsWorld::Impl& w, TriggerQuery q) {
  return q == TriggerQuery::UseGlobal ? w.queriesHitTriggers_ : q == TriggerQuery::Collide;
}

// Ray against one plane collider; false when it misses or is filtered out.
bool hitPlane(const PhysicsWorld::Impl& w, std::uint32_t c, const Ray& ray, std::uint32_t mask, bool triggers,
              RayHit& hit) {
  const PhysicsWorld::Impl::ColliderSlot& slot = w.colliders_[c];
  if ((layerBit(slot.layer) & mask) == 0 || (slot.trigger && !triggers)) return false;
  const btTransform t = w.colliderWorld(slot);
  const glm::vec3 n = toGlm(t.getBasis() * toBt(slot.built.planeNormal));
  const glm::vec3 p0 = toGlm(t.getOrigin());
  const float side = glm::dot(ray.origin - p0, n);
  const float approach = glm::dot(ray.direction, n);
  // From the solid side (or parallel) the plane is not seen, unless back faces are.
  const bool front = side >= 0.0f;
  if (!front && !w.queriesHitBackfaces_) return false;
  if (approach == 0.0f || (front ? approach > 0.0f : approach < 0.0f)) return false;
  const float d = -side / approach;
  if (d < 0.0f || d > ray.length) return false;
  static_cast<ColliderRef&>(hit) = w.refOf(c);
  hit.distance = d;
  hit.point = ray.origin + ray.direction * d;
  hit.normal = front ? n : -n;
  return true;
}

}  // namespace

void PhysicsWorld::Impl::prepareQuery() const {
  // Poses set since the last step must be in the broadphase before a ray looks at it.
  if (!dirtyAabbs_.empty()) const_cast<Impl*>(this)->flushAabbs(false);
}

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, TriggerQuery triggers) const {
  const Impl& w = *impl_;
  const std::optional<Ray> ray = makeRay(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  w.prepareQuery();
  const bool withTriggers = seesTriggers(w, triggers);
  NearestCallback cb(w, *ray, layerMask, withTriggers);
  w.world_.rayTest(ray->from, ray->to, cb);
  std::optional<RayHit> best;
  if (cb.hasHit()) best = cb.hit_;
  RayHit planeHit;
  for (std::uint32_t c : w.planes_) {
    if (hitPlane(w, c, *ray, layerMask, withTriggers, planeHit) && (!best || planeHit.distance < best->distance)) {
      best = planeHit;
    }
  }
  return best;
}

void PhysicsWorld::raycastAll(std::vector<RayHit>& out, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                              std::uint32_t layerMask, TriggerQuery triggers) const {
  out.clear();
  const Impl& w = *impl_;
  const std::optional<Ray> ray = makeRay(origin, direction, maxDistance);
  if (!ray) return;
  w.prepareQuery();
  const bool withTriggers = seesTriggers(w, triggers);
  AllHitsCallback cb(w, *ray, layerMask, withTriggers, out);
  w.world_.rayTest(ray->from, ray->to, cb);
  RayHit planeHit;
  for (std::uint32_t c : w.planes_) {
    if (hitPlane(w, c, *ray, layerMask, withTriggers, planeHit)) out.push_back(planeHit);
  }
}

std::vector<RayHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             std::uint32_t layerMask, TriggerQuery triggers) const {
  std::vector<RayHit> out;
  raycastAll(out, origin, direction, maxDistance, layerMask, triggers);
  return out;
}

std::optional<RayHit> PhysicsWorld::linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                             TriggerQuery triggers) const {
  const glm::vec3 d = to - from;
  return raycast(from, d, glm::length(d), layerMask, triggers);
}

}  // namespace sniper
