// Rigid bodies: force and torque modes, drag, gravity switch, frozen rotation, step length changes between steps,
// compound poses, kinematic switching and stale handles.
#include <gtest/gtest.h>

#include <string>

#include "physics_test_helpers.hpp"
#include "platform/core/diag.hpp"
#include "platform/physics/physics_world.hpp"

namespace sniper {
namespace {

using physics_test::dynamicBody;
using physics_test::staticBox;

// Checks PhysicsWorld's rigid bodies against hand-computed results, without scene objects or
// components. A typical test creates bodies and colliders, changes them through their handles,
// steps the world, and compares the velocities and poses read back with simple formulas. Changes
// are made between steps, and forces take effect in the step that follows. Most bodies float
// without gravity so that one influence can be measured alone; those that must land do so on a
// static box whose top is at y = 0. Handles carry a slot index and a generation, which is what
// lets an old handle be told from a new body in the same slot.
TEST(PhysicsBodies, ForceModesChangeVelocityByTheirAmounts) {
  struct Case {
    ForceMode mode;
    float expected;  // dv along x for a push of 10 on a 2 kg body over one 0.02 s step
  };
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    PhysicsWorld world;
    const auto b = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 1, false, 2.0f);
    world.setVelocity(b.body, {1, 0, 0});
    world.addForce(b.body, {10, 0, 0}, c.mode);
    world.step(0.02f);
    EXPECT_NEAR(world.velocity(b.body).x, 1.0f + c.expected, 1e-4f) << static_cast<int>(c.mode);
    // Continuous forces last one step only.
    world.step(0.02f);
    EXPECT_NEAR(world.velocity(b.body).x, 1.0f + c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

// Torque counterpart of the force test. Force and Impulse are divided by the inertia, while
// Acceleration and VelocityChange ignore it.
TEST(PhysicsBodies, TorqueModesChangeAngularVelocityByTheirAmounts) {
  // Solid sphere, 2 kg, r 0.5: I = 2/5 m r² = 0.2 kg·m².
  const float inertia = 0.4f * 2.0f * 0.25f;
  struct Case {
    ForceMode mode;
    float expected;
  };
  // With I = 0.2 and a torque of 1 the gains are 0.1, 0.02, 5 and 1 rad/s.
  const Case cases[] = {
      {ForceMode::Force, 1.0f / inertia * 0.02f},
      {ForceMode::Acceleration, 1.0f * 0.02f},
      {ForceMode::Impulse, 1.0f / inertia},
      {ForceMode::VelocityChange, 1.0f},
  };
  for (const Case& c : cases) {
    PhysicsWorld world;
    const auto b = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 1, false, 2.0f);
    world.addTorque(b.body, {0, 1, 0}, c.mode);
    world.step(0.02f);
    // The tolerance grows with the expected value, 0.005 for a gain of 5, but does not drop below
    // 0.001 for the small ones.
    EXPECT_NEAR(world.angularVelocity(b.body).y, c.expected, 1e-3f * std::max(1.0f, c.expected))
        << static_cast<int>(c.mode);
  }
}

TEST(PhysicsBodies, DragDampsEachStepByOneOverOnePlusDragDt) {
  PhysicsWorld world;
  const auto b = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 1, false);
  world.setDrag(b.body, 2.0f);
  world.setAngularDrag(b.body, 0.5f);
  // A sleeping body would skip its damping; ruling sleep out makes sure all fifty steps count.
  world.setSleepAllowed(b.body, false);
  world.setVelocity(b.body, {10, 0, 0});
  world.setAngularVelocity(b.body, {0, 4, 0});
  const float dt = 0.02f;
  for (int i = 0; i < 50; ++i) world.step(dt);
  // Each step divides the speed by 1 + drag * dt. With 1.04 over fifty steps, 10 m/s falls to
  // about 1.41; with 1.01 the spin falls from 4 to about 2.43 rad/s.
  EXPECT_NEAR(world.velocity(b.body).x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * dt), 50.0f), 1e-3f);
  EXPECT_NEAR(world.angularVelocity(b.body).y, 4.0f * std::pow(1.0f / (1.0f + 0.5f * dt), 50.0f), 1e-3f);
  EXPECT_FLOAT_EQ(world.drag(b.body), 2.0f);
  // A negative drag would speed the body up, so it is stored as zero.
  world.setDrag(b.body, -1.0f);
  EXPECT_FLOAT_EQ(world.drag(b.body), 0.0f);
}

TEST(PhysicsBodies, GravityCanBeSwitchedPerBodyAndChangedForTheWorld) {
  PhysicsWorld world;
  EXPECT_EQ(world.gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
  const auto falling = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 1, true);
  const auto floating = dynamicBody(world, {5, 0, 0}, SphereShape{0.5f}, 2, false);
  world.step(0.1f);
  EXPECT_NEAR(world.velocity(falling.body).y, -0.981f, 1e-4f);
  EXPECT_FLOAT_EQ(world.velocity(floating.body).y, 0.0f);
  // New gravity applies from the next step and leaves the speed already gained alone: -0.981 - 20
  // * 0.1 = -2.981, while the body that only now starts to fall reaches -2.
  world.setGravity({0, -20, 0});
  world.setUseGravity(floating.body, true);
  world.step(0.1f);
  EXPECT_NEAR(world.velocity(falling.body).y, -2.981f, 1e-4f);
  EXPECT_NEAR(world.velocity(floating.body).y, -2.0f, 1e-4f);
}

TEST(PhysicsBodies, StepLengthMayChangeBetweenSteps) {
  PhysicsWorld world;
  const auto b = dynamicBody(world, {0, 100, 0}, SphereShape{0.5f}, 1, true);
  // As when the bullet camera slows time: a hundred 1 ms steps, then ten 30 ms steps.
  float y = 100.0f;
  float v = 0.0f;
  // Mirrors the solver's order: velocity is updated first, then position with the new velocity.
  // The order shows in the result: this sum falls about 0.829 m in 0.4 s, whereas the exact
  // parabola gives 0.785 m, far outside the 1 mm tolerance below.
  for (int i = 0; i < 100; ++i) {
    world.step(0.001f);
    v -= 9.81f * 0.001f;
    y += v * 0.001f;
  }
  for (int i = 0; i < 10; ++i) {
    world.step(0.03f);
    v -= 9.81f * 0.03f;
    y += v * 0.03f;
  }
  EXPECT_NEAR(world.velocity(b.body).y, -9.81f * 0.4f, 1e-4f);
  EXPECT_NEAR(world.pose(b.body).position.y, y, 1e-3f);

  // A broken step length changes nothing and is logged once.
  int lines = 0;
  ScopedDiagSink sink([&](std::string_view, std::string_view) { ++lines; });
  const Pose before = world.pose(b.body);
  world.step(0.0f);
  world.step(-1.0f);
  // NaN compares false with everything, so a check written only as dt <= 0 would let it through.
  world.step(std::nanf(""));
  EXPECT_EQ(world.pose(b.body).position, before.position);
  EXPECT_EQ(lines, 1);
}

// Locks apply per axis: a locked axis drops the torque given to it, while the free ones still
// respond.
TEST(PhysicsBodies, FrozenRotationAxesDoNotTurn) {
  PhysicsWorld world;
  const auto all = dynamicBody(world, {0, 0, 0}, BoxShape{{1, 0.5f, 0.5f}, {}}, 1, false);
  world.setRotationLock(all.body, kFreezeRotationAll);
  world.addTorque(all.body, {3, 4, 5}, ForceMode::Impulse);
  const auto yOnly = dynamicBody(world, {5, 0, 0}, BoxShape{{1, 0.5f, 0.5f}, {}}, 2, false);
  world.setRotationLock(yOnly.body, kFreezeRotationY);
  world.addTorque(yOnly.body, {0, 4, 0}, ForceMode::VelocityChange);
  // The box has equal y and z extents, so its spin about x is steady and stays at 2 rad/s.
  world.addTorque(yOnly.body, {2, 0, 0}, ForceMode::VelocityChange);
  for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);

  EXPECT_EQ(world.angularVelocity(all.body), glm::vec3(0.0f));
  const glm::quat q = world.pose(all.body).rotation;
  // The absolute value is needed because q and -q are the same rotation; w near 1 or -1 both mean
  // unturned.
  EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(world.angularVelocity(yOnly.body).y, 0.0f);
  EXPECT_NEAR(world.angularVelocity(yOnly.body).x, 2.0f, 1e-3f);
  EXPECT_EQ(world.rotationLock(yOnly.body), kFreezeRotationY);
}

// A body's pose is that of its origin, not of its centre of mass. Collider poses are given in
// world space even when a body is named, so the parts below sit 1 m to either side of it.
TEST(PhysicsBodies, CompoundBodyReportsItsOriginAndCarriesItsParts) {
  PhysicsWorld world;
  staticBox(world, {0, -0.5f, 0}, {20, 0.5f, 20}, 99);
  BodyDesc bd;
  bd.pose.position = {0, 3, 0};
  const BodyId body = world.createBody(bd);
  ColliderDesc a;
  a.shape = BoxShape{{0.5f, 0.5f, 0.5f}, {}};
  a.body = body;
  a.pose.position = {-1, 3, 0};
  ColliderDesc b = a;
  b.pose.position = {1, 3, 0};
  b.shape = BoxShape{{0.5f, 1.0f, 0.5f}, {0, 0.5f, 0}};  // taller, raised: the centre of mass is off the origin
  const ColliderId left = world.createCollider(a);
  const ColliderId right = world.createCollider(b);
  EXPECT_NEAR(world.pose(body).position.y, 3.0f, 1e-5f);

  // A teleport lands the origin exactly where it was put.
  const Pose target{{4, 6, 2}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0))};
  world.setPose(body, target);
  const Pose read = world.pose(body);
  EXPECT_NEAR(glm::length(read.position - target.position), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(read.rotation, target.rotation)), 1.0f, 1e-6f);
  const glm::vec3 leftAt = world.colliderPose(left).position;
  // The part keeps its local offset of (-1, 0, 0) and turns with the body: 30 degrees about y puts
  // it at about (3.13, 6, 2.5).
  const glm::vec3 expected = target.position + target.rotation * glm::vec3(-1, 0, 0);
  EXPECT_NEAR(glm::length(leftAt - expected), 0.0f, 1e-4f);

  // It falls and settles on the ground with both parts.
  for (int i = 0; i < 240; ++i) world.step(1.0f / 60.0f);
  // Both parts reach 0.5 m below their own origin, the tall one because its box is raised by half
  // a metre, so the body rests level.
  EXPECT_NEAR(world.colliderPose(left).position.y, 0.5f, 0.05f);
  EXPECT_NEAR(world.colliderPose(right).position.y, 0.5f, 0.05f);
}

TEST(PhysicsBodies, SwitchingKinematicStopsAndFreezesTheBody) {
  PhysicsWorld world;
  const auto b = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 1, true);
  world.step(0.1f);
  world.setKinematic(b.body, true);
  EXPECT_TRUE(world.isKinematic(b.body));
  const glm::vec3 at = world.pose(b.body).position;
  for (int i = 0; i < 10; ++i) world.step(0.1f);
  EXPECT_EQ(world.pose(b.body).position, at);
  EXPECT_EQ(world.velocity(b.body), glm::vec3(0.0f));
  world.addForce(b.body, {100, 0, 0}, ForceMode::VelocityChange);  // ignored while kinematic
  world.setKinematic(b.body, false);
  world.step(0.1f);
  // One step from rest gives -0.981. Had the fall from before the switch been kept, this would
  // read -1.962; had the push been stored, x would be 100.
  EXPECT_NEAR(world.velocity(b.body).y, -0.981f, 1e-4f);
  EXPECT_FLOAT_EQ(world.velocity(b.body).x, 0.0f);
}

// Walks one body through a chain of collider changes. Each stage starts from the state the one
// before left behind, so the order of the stages matters.
TEST(PhysicsBodies, CollidersCanBeReshapedMovedAndRemovedBetweenSteps) {
  PhysicsWorld world;
  staticBox(world, {0, -0.5f, 0}, {20, 0.5f, 20}, 99);
  const ColliderId a = staticBox(world, {0, 3, 0}, glm::vec3(0.5f), 1);
  BodyDesc bd;
  bd.pose.position = {0, 3, 0};
  // Keeps the body upright, so that each height below depends on the shapes alone.
  bd.rotationLock = kFreezeRotationAll;
  const BodyId body = world.createBody(bd);

  // A static collider handed to a body falls with it.
  world.setColliderBody(a, body);
  EXPECT_EQ(world.colliderBody(a), body);
  for (int i = 0; i < 120; ++i) world.step(1.0f / 60.0f);
  EXPECT_NEAR(world.colliderPose(a).position.y, 0.5f, 0.02f);

  // Reshaped in place: a ray sees the new shape, the body stands on it.
  world.setColliderShape(a, SphereShape{1.0f});
  // The sphere starts half sunk, its centre 0.5 m above the ground with a radius of 1, and needs
  // these steps to be pushed up to 1 m.
  for (int i = 0; i < 60; ++i) world.step(1.0f / 60.0f);
  EXPECT_NEAR(world.pose(body).position.y, 1.0f, 0.02f);
  auto hit = world.raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 2.0f, 0.03f);

  // A second part makes a compound; turned into a trigger it rides along but no longer counts for rays that
  // skip triggers.
  ColliderDesc cd;
  cd.shape = BoxShape{glm::vec3(0.25f), {}};
  cd.user = 2;
  cd.body = body;
  // The part spans y = 2.25 to 2.75, clear of the sphere's top at 2, so the ray down meets the
  // part, the sphere and the ground separately.
  cd.pose.position = world.pose(body).position + glm::vec3(0, 1.5f, 0);
  const ColliderId c = world.createCollider(cd);
  EXPECT_EQ(world.raycastAll({0, 10, 0}, {0, -1, 0}, 20.0f).size(), 3u);
  world.setTrigger(c, true);
  hit = world.raycast({0, 10, 0}, {0, -1, 0}, 20.0f, kAllLayers, TriggerQuery::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, a);

  // Taken off again, the sphere stays where it is; the body, left with only a trigger, falls through the ground.
  world.setColliderBody(a, BodyId{});
  const float sphereY = world.colliderPose(a).position.y;
  for (int i = 0; i < 60; ++i) world.step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(world.colliderPose(a).position.y, sphereY);
  // A second of free fall is about 4.9 m, well past the ground that no longer stops it.
  EXPECT_LT(world.pose(body).position.y, -1.0f);
  EXPECT_NEAR(world.colliderPose(c).position.y, world.pose(body).position.y + 1.5f, 1e-3f);

  // Bullets come and go every shot.
  const std::size_t colliders = world.colliderCount();
  for (int shot = 0; shot < 200; ++shot) {
    const auto bullet = dynamicBody(world, {0, 5, -10}, SphereShape{0.02f}, 1000 + static_cast<std::uint64_t>(shot));
    // 1500 m/s is 25 m in a single step. Every other shot uses continuous detection, so both ways
    // are covered.
    world.setVelocity(bullet.body, {0, 0, 1500});
    world.setContinuous(bullet.body, shot % 2 == 0);
    world.step(1.0f / 60.0f);
    // Both must go: destroying only the body would leave its collider behind as a static one, and
    // the count below would grow with each shot.
    world.destroyCollider(bullet.collider);
    world.destroyBody(bullet.body);
  }
  EXPECT_EQ(world.colliderCount(), colliders);
  EXPECT_EQ(world.bodyCount(), 1u);
}

TEST(PhysicsBodies, StaleHandlesAreHarmless) {
  PhysicsWorld world;
  const auto b = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 7, true);
  world.destroyCollider(b.collider);
  world.destroyBody(b.body);
  EXPECT_EQ(world.bodyCount(), 0u);
  EXPECT_EQ(world.colliderCount(), 0u);
  const auto again = dynamicBody(world, {0, 0, 0}, SphereShape{0.5f}, 8, true);
  EXPECT_EQ(again.body.index, b.body.index);  // slot reused, generation moved on
  EXPECT_NE(again.body, b.body);
  // All four calls go through the old handle. They must neither fail nor reach the new body that
  // occupies the same slot.
  world.setVelocity(b.body, {100, 0, 0});
  world.addForce(b.body, {100, 0, 0}, ForceMode::Impulse);
  world.setPose(b.body, Pose{{50, 50, 50}, {}});
  world.destroyBody(b.body);
  EXPECT_TRUE(world.contains(again.body));
  EXPECT_EQ(world.velocity(again.body), glm::vec3(0.0f));
  EXPECT_EQ(world.pose(again.body).position, glm::vec3(0.0f));
  // A stale handle reads back as user 0, and a default-made one is not contained either.
  EXPECT_EQ(world.bodyUser(b.body), 0u);
  EXPECT_EQ(world.bodyUser(again.body), 8u);
  EXPECT_FALSE(world.contains(BodyId{}));
}

}  // namespace
}  // namespace sniper
