// A walker moved by its path mover drags its kinematic collider along: the aim ray finds it where it walks.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/physics_system.hpp"

namespace sniper {
namespace {

TEST(PathMoverPhysicsTest, KinematicCollidersFollowAMovingPathMover) {
  World world;
  world.addSystem(std::make_unique<PhysicsSystem>());
  ContentLibrary lib("/nonexistent");
  lib.loadSceneText(world, "Street.json", R"({"objects": [
    {"name": "Route", "components": [{"type": "WaypointPath", "points": [[0, 0, 0], [10, 0, 0]]}]},
    {"name": "Walker", "tag": "Enemy", "components": [
      {"type": "Rigidbody", "isKinematic": true},
      {"type": "PathMover", "path": {"ref": "Route"}, "speed": 2, "startOnAwake": true}],
     "children": [{"name": "Body", "position": [0, 1, 0], "components": [{"type": "CapsuleCollider"}]}]}
  ]})");
  auto rayHitsAt = [&](float x) {
    auto hit = Physics::raycast(world, {x, 1, -10}, {0, 0, 1}, 50);
    return hit && hit->collider->gameObject().name() == "Body";
  };
  world.step(1.0f / 60);
  EXPECT_TRUE(rayHitsAt(0));
  for (int i = 0; i < 150; ++i) world.step(1.0f / 60);  // 2.5 s at 2 m/s
  EXPECT_NEAR(world.find("Walker")->transform().position().x, 5.0f, 0.1f);
  EXPECT_TRUE(rayHitsAt(5));
  EXPECT_FALSE(rayHitsAt(0));
  // Paused without limit, it stays put and so does its collider.
  world.find("Walker")->getComponent<PathMover>()->pause(0);
  for (int i = 0; i < 60; ++i) world.step(1.0f / 60);
  EXPECT_TRUE(rayHitsAt(5));
}

}  // namespace
}  // namespace sniper
