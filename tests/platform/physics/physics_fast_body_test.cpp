// A rifle bullet as a physics body: at 1,500 m/s it crosses a 0.2 m wall inside one 1/60 s step. The bullet finds
// what it passed through by sweeping the stretch it covered with an all-hits ray after the step; this checks that
// works, and what continuous collision does to such a body instead.
#include <gtest/gtest.h>

#include "physics_test_helpers.hpp"
#include "platform/physics/physics_world.hpp"

namespace sniper {
namespace {

using physics_test::eventsBetween;
using physics_test::hasUser;
using physics_test::staticBox;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kSpeed = 1500.0f;
constexpr std::uint64_t kWall = 1;
constexpr std::uint64_t kEnemy = 2;
constexpr std::uint64_t kBullet = 3;
constexpr std::uint32_t kSweepMask = layerMaskFromInt(-738197525);

struct FastBodyFixture : ::testing::Test {
  PhysicsWorld world;
  ColliderId wall = staticBox(world, {0, 0, 10}, {2, 2, 0.1f}, kWall);
  BodyId bullet;

  void fire(bool continuous) {
    BodyDesc bd;
    bd.user = kBullet;
    bd.velocity = {0, 0, kSpeed};
    bd.continuous = continuous;
    bullet = world.createBody(bd);
    ColliderDesc cd;
    cd.shape = SphereShape{0.05f};
    cd.user = kBullet;
    cd.layer = 2;  // the bullet's own layer is left out of its sweep
    cd.body = bullet;
    world.createCollider(cd);
  }
};

TEST_F(FastBodyFixture, BackwardSweepFindsTheWallItPassedThrough) {
  // An enemy standing behind the wall, also inside this step's stretch.
  BodyDesc enemy;
  enemy.kinematic = true;
  enemy.pose.position = {0, 0, 15};
  const BodyId enemyBody = world.createBody(enemy);
  ColliderDesc capsule;
  capsule.shape = CapsuleShape{0.3f, 1.8f, Axis::Y, {}};
  capsule.user = kEnemy;
  capsule.pose = enemy.pose;
  capsule.body = enemyBody;
  world.createCollider(capsule);

  fire(false);
  const glm::vec3 before = world.pose(bullet).position;
  world.step(kDt);
  const glm::vec3 after = world.pose(bullet).position;
  // No continuous collision: the body went straight through, about 25 m.
  EXPECT_NEAR(after.z - before.z, kSpeed * kDt, 0.01f);

  // As the bullet does it: from the current position back along the velocity by the distance covered, cast
  // forward over that stretch.
  const glm::vec3 dir = glm::normalize(world.velocity(bullet));
  const float len = glm::length(after - before);
  const auto sweep = world.raycastAll(after - dir * len, dir, len, kSweepMask);
  EXPECT_TRUE(hasUser(sweep, kWall));
  EXPECT_TRUE(hasUser(sweep, kEnemy));
  EXPECT_FALSE(hasUser(sweep, kBullet));
  // Literally from the new position to the old one: the same colliders, from their far sides.
  const auto back = world.raycastAll(after, before - after, len, kSweepMask);
  EXPECT_TRUE(hasUser(back, kWall));
  EXPECT_TRUE(hasUser(back, kEnemy));
  for (const RayHit& h : back) {
    if (h.colliderUser == kWall) {
      EXPECT_NEAR(h.point.z, 10.1f, 1e-3f);
    }
  }
  // Nothing stopped it, so no contact was reported.
  EXPECT_TRUE(eventsBetween(world.contactEvents(), kBullet, kWall, ContactPhase::Begin).empty());
}

TEST_F(FastBodyFixture, ContinuousCollisionStopsItAtTheWall) {
  fire(true);
  world.step(kDt);
  // The first step ends at the wall's front face (9.9 m), the sphere's surface a few millimetres into it.
  const glm::vec3 stopped = world.pose(bullet).position;
  EXPECT_NEAR(stopped.z, 9.9f - 0.05f, 0.01f);
  // The stretch it covered ends at its centre, short of the wall: a sweep over it alone does not find the wall.
  EXPECT_FALSE(hasUser(world.raycastAll({0, 0, 0}, {0, 0, 1}, stopped.z, kSweepMask), kWall));
  EXPECT_TRUE(hasUser(world.raycastAll({0, 0, 0}, {0, 0, 1}, stopped.z + 0.06f, kSweepMask), kWall));

  std::vector<ContactEvent> events(world.contactEvents());
  float furthest = stopped.z;
  for (int i = 0; i < 10; ++i) {
    world.step(kDt);
    events.insert(events.end(), world.contactEvents().begin(), world.contactEvents().end());
    furthest = std::max(furthest, world.pose(bullet).position.z);
  }
  // It never gets through, it has lost its speed, and touching the wall was one contact.
  EXPECT_LT(furthest, 9.9f);
  EXPECT_LT(std::abs(world.velocity(bullet).z), 1.0f);
  EXPECT_EQ(eventsBetween(events, kBullet, kWall, ContactPhase::Begin).size(), 1u);
}

}  // namespace
}  // namespace sniper
