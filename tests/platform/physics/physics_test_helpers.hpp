// Small builders shared by the physics tests: static boxes, bodies with one collider, and event filters.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/physics_world.hpp"

namespace sniper::physics_test {

// Builds colliders from a few arguments and picks results out of event and hit lists by user
// number. A collider is static here simply because its descriptor names no body; the dynamic
// builder creates the body first, since the collider needs its handle.
inline ColliderId staticBox(PhysicsWorld& world, glm::vec3 position, glm::vec3 halfExtents, std::uint64_t user = 0,
                            int layer = 0, bool trigger = false) {
  ColliderDesc desc;
  desc.shape = BoxShape{halfExtents, glm::vec3(0.0f)};
  desc.pose.position = position;
  desc.user = user;
  desc.layer = layer;
  desc.trigger = trigger;
  return world.createCollider(desc);
}

struct BodyAndCollider {
  BodyId body;
  ColliderId collider;
};

// Body and collider get the same user number, so one number identifies both in hits and events.
inline BodyAndCollider dynamicBody(PhysicsWorld& world, glm::vec3 position, ColliderShape shape, std::uint64_t user = 0,
                                   bool gravity = true, float mass = 1.0f) {
  BodyDesc bd;
  bd.pose.position = position;
  bd.user = user;
  bd.useGravity = gravity;
  bd.mass = mass;
  bd.angularDrag = 0.0f;
  const BodyId body = world.createBody(bd);
  ColliderDesc cd;
  cd.shape = std::move(shape);
  // The collider's pose is in world space, so the position is repeated here; left at the default,
  // the shape would sit away from its body.
  cd.pose.position = position;
  cd.user = user;
  cd.body = body;
  return {body, world.createCollider(cd)};
}

inline std::vector<ContactEvent> eventsBetween(const std::vector<ContactEvent>& events, std::uint64_t userA,
                                               std::uint64_t userB, ContactPhase phase) {
  std::vector<ContactEvent> out;
  for (const ContactEvent& e : events) {
    // Which collider is reported as a or b is not fixed, so both orders are accepted.
    const bool ab = e.a.colliderUser == userA && e.b.colliderUser == userB;
    const bool ba = e.a.colliderUser == userB && e.b.colliderUser == userA;
    if ((ab || ba) && e.phase == phase) out.push_back(e);
  }
  return out;
}

inline bool hasUser(const std::vector<RayHit>& hits, std::uint64_t user) {
  return std::any_of(hits.begin(), hits.end(), [&](const RayHit& h) { return h.colliderUser == user; });
}

}  // namespace sniper::physics_test
