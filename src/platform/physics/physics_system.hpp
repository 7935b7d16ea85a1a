// The engine service that runs the physics world inside the frame: before each step it hands the world what the
// scene changed (moved colliders, kinematic bodies, edited settings), runs the step, writes dynamic bodies back to
// their transforms and delivers the step's contacts to the components.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"

namespace sniper {

class Collider;
class Rigidbody;

class PhysicsSystem final : public System {
 public:
  PhysicsWorld& physics() { return world_; }
  const PhysicsWorld& physics() const { return world_; }

  void physicsStep(World& world, float dt) override;

  // Component lookups for hits and contacts; null when the handle is gone.
  Collider* collider(std::uint64_t user) const;
  Rigidbody* body(std::uint64_t user) const;

  // Used by the components.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  // Attaches `c` to the body it belongs to now (the nearest Rigidbody up its hierarchy).
  void reattach(Collider& c);

  static PhysicsSystem* of(World& world) { return world.system<PhysicsSystem>(); }

 private:
  void syncBody(Rigidbody& b);
  void syncCollider(Collider& c);
  void deliverContacts(World& world);

  PhysicsWorld world_;
  std::uint64_t nextUser_ = 1;
  std::unordered_map<std::uint64_t, Collider*> colliders_;
  std::unordered_map<std::uint64_t, Rigidbody*> bodies_;
  std::vector<Collider*> colliderList_;
  std::vector<Rigidbody*> bodyList_;
  // deliverContacts' working lists, kept for their memory so that contacts cost no allocation.
  std::vector<ContactEvent> delivering_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace sniper
