// Contact and trigger events: once per begin and once per end, both sides named, triggers never push, static
// pairs never report, removed or disabled colliders end silently, the layer matrix keeps pairs apart.
#include <gtest/gtest.h>

#include "physics_test_helpers.hpp"
#include "platform/physics/physics_world.hpp"

namespace sniper {
namespace {

using physics_test::BodyAndCollider;
using physics_test::dynamicBody;
using physics_test::eventsBetween;
using physics_test::staticBox;

constexpr float kDt = 1.0f / 60.0f;
constexpr std::uint64_t kGround = 1;
constexpr std::uint64_t kBox = 2;

// Steps the world and keeps every event of every step.
struct Recorder {
  explicit Recorder(PhysicsWorld& w) : world(w) {}
  PhysicsWorld& world;
  std::vector<ContactEvent> events;
  void run(int steps, float dt = kDt) {
    for (int i = 0; i < steps; ++i) {
      world.step(dt);
      events.insert(events.end(), world.contactEvents().begin(), world.contactEvents().end());
    }
  }
  std::size_t count(std::uint64_t a, std::uint64_t b, ContactPhase phase) const {
    return eventsBetween(events, a, b, phase).size();
  }
};

struct DropFixture : ::testing::Test {
  PhysicsWorld world;
  Recorder rec{world};
  ColliderId ground = staticBox(world, {0, -0.5f, 0}, {10, 0.5f, 10}, kGround);
  BodyAndCollider box = dynamicBody(world, {0, 2, 0}, BoxShape{glm::vec3(0.5f), {}}, kBox);
};

TEST_F(DropFixture, RestingBoxBeginsOnceAndNamesBothSides) {
  rec.run(300);
  const auto begins = eventsBetween(rec.events, kBox, kGround, ContactPhase::Begin);
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::End), 0u);
  EXPECT_NEAR(world.pose(box.body).position.y, 0.5f, 0.02f);

  const ContactEvent& e = begins[0];
  EXPECT_FALSE(e.trigger);
  const ColliderRef& boxSide = e.a.colliderUser == kBox ? e.a : e.b;
  const ColliderRef& groundSide = e.a.colliderUser == kBox ? e.b : e.a;
  EXPECT_EQ(boxSide.collider, box.collider);
  EXPECT_EQ(boxSide.body, box.body);
  EXPECT_EQ(boxSide.bodyUser, kBox);
  EXPECT_EQ(groundSide.collider, ground);
  EXPECT_FALSE(groundSide.body);
  // The box fell about 1.5 m: it met the ground at about 5.4 m/s, the normal points from b to a.
  const float sign = e.a.colliderUser == kBox ? 1.0f : -1.0f;
  EXPECT_NEAR(e.normal.y * sign, 1.0f, 1e-3f);
  EXPECT_NEAR(e.relativeVelocity.y * sign, -std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);
  EXPECT_NEAR(e.point.y, 0.0f, 0.05f);

  // Lifted off: one end event.
  world.setPose(box.body, Pose{{0, 5, 0}, {}});
  rec.run(2);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::End), 1u);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 1u);
}

TEST_F(DropFixture, SleepingBoxKeepsItsContact) {
  rec.run(400);
  EXPECT_TRUE(world.isSleeping(box.body));
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 1u);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::End), 0u);
  world.setSleepAllowed(box.body, false);
  rec.run(10);
  EXPECT_FALSE(world.isSleeping(box.body));
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 1u);
}

TEST_F(DropFixture, DestroyedOrDisabledColliderEndsSilently) {
  rec.run(120);
  ASSERT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 1u);
  world.setEnabled(box.collider, false);
  rec.run(5);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::End), 0u);
  world.setEnabled(box.collider, true);
  rec.run(60);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 2u);

  world.destroyCollider(box.collider);
  EXPECT_FALSE(world.contains(box.collider));
  rec.run(5);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::End), 0u);

  // A new collider may take the old slot; it gets its own begin, and the old handle stays dead.
  ColliderDesc again;
  again.shape = BoxShape{glm::vec3(0.5f), {}};
  again.body = box.body;
  again.user = 3;
  again.pose = world.pose(box.body);
  const ColliderId fresh = world.createCollider(again);
  EXPECT_NE(fresh, box.collider);
  EXPECT_FALSE(world.contains(box.collider));
  world.setLayer(box.collider, 5);  // stale handle: ignored
  EXPECT_EQ(world.layer(fresh), 0);
  rec.run(30);
  EXPECT_EQ(rec.count(3, kGround, ContactPhase::Begin), 1u);
}

TEST_F(DropFixture, DestroyedBodyLeavesItsColliderStatic) {
  rec.run(120);
  world.destroyBody(box.body);
  EXPECT_FALSE(world.contains(box.body));
  EXPECT_TRUE(world.contains(box.collider));
  EXPECT_FALSE(world.colliderBody(box.collider));
  rec.run(5);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::End), 0u);
  const auto hit = world.raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->colliderUser, kBox);
  EXPECT_FALSE(hit->body);
}

TEST_F(DropFixture, DisabledLayerPairNeitherCollidesNorReports) {
  world.setLayer(box.collider, 8);
  world.setLayer(ground, 9);
  world.setLayerCollision(8, 9, false);
  EXPECT_FALSE(world.layersCollide(9, 8));
  rec.run(60);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_LT(world.pose(box.body).position.y, -1.0f);  // fell through

  // Switched back on while overlapping: they meet again.
  world.setPose(box.body, Pose{{0, 0.4f, 0}, {}});
  world.setVelocity(box.body, glm::vec3(0.0f));
  world.setLayerCollision(8, 9, true);
  rec.run(30);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 1u);
}

TEST(PhysicsContacts, TriggerReportsEnterAndExitAndNeverPushes) {
  PhysicsWorld world;
  Recorder rec{world};
  staticBox(world, {0, -0.5f, 0}, {10, 0.5f, 10}, kGround);
  staticBox(world, {0, 3, 0}, {2, 1, 2}, 5, 0, true);
  const auto ball = dynamicBody(world, {0, 6, 0}, SphereShape{0.25f}, kBox);
  rec.run(180);
  const auto enters = eventsBetween(rec.events, kBox, 5, ContactPhase::Begin);
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_TRUE(enters[0].trigger);
  EXPECT_TRUE(enters[0].a.trigger != enters[0].b.trigger);
  EXPECT_EQ(rec.count(kBox, 5, ContactPhase::End), 1u);
  EXPECT_EQ(rec.count(kBox, kGround, ContactPhase::Begin), 1u);
  EXPECT_NEAR(world.pose(ball.body).position.y, 0.25f, 0.02f);  // fell through the trigger onto the ground
}

TEST(PhysicsContacts, NeedAtLeastOneBody) {
  PhysicsWorld world;
  Recorder rec{world};
  // Static against static, solid or trigger: never.
  staticBox(world, {0, 0, 0}, glm::vec3(1.0f), 1);
  staticBox(world, {0.5f, 0, 0}, glm::vec3(1.0f), 2);
  staticBox(world, {0, 0.5f, 0}, glm::vec3(1.0f), 3, 0, true);
  rec.run(10);
  EXPECT_TRUE(rec.events.empty());

  // A kinematic body overlapping them reports with each, trigger or not, and pushes nothing.
  BodyDesc bd;
  bd.kinematic = true;
  bd.user = 10;
  bd.pose.position = {0, 1.5f, 0};
  const BodyId body = world.createBody(bd);
  ColliderDesc cd;
  cd.shape = SphereShape{0.8f};
  cd.user = 10;
  cd.pose = bd.pose;
  cd.body = body;
  world.createCollider(cd);
  rec.run(10);
  EXPECT_EQ(rec.count(10, 1, ContactPhase::Begin), 1u);
  EXPECT_EQ(rec.count(10, 2, ContactPhase::Begin), 1u);
  EXPECT_EQ(rec.count(10, 3, ContactPhase::Begin), 1u);
  EXPECT_EQ(rec.events.size(), 3u);
}

TEST(PhysicsContacts, PartsOfOneBodyReportTheirOwnHandles) {
  PhysicsWorld world;
  Recorder rec{world};
  staticBox(world, {0, -0.5f, 0}, {10, 0.5f, 10}, kGround);
  BodyDesc bd;
  bd.user = 20;
  bd.pose.position = {0, 1, 0};
  bd.rotationLock = kFreezeRotationAll;
  const BodyId body = world.createBody(bd);
  // Two feet on their own layers, and a trigger zone on the body that must not hold it up.
  for (int i = 0; i < 2; ++i) {
    ColliderDesc foot;
    foot.shape = BoxShape{glm::vec3(0.2f), {}};
    foot.user = 21 + static_cast<std::uint64_t>(i);
    foot.layer = 11 + i;
    foot.pose.position = {i == 0 ? -0.5f : 0.5f, 1, 0};
    foot.body = body;
    world.createCollider(foot);
  }
  ColliderDesc zone;
  zone.shape = SphereShape{0.9f, {0, -0.5f, 0}};
  zone.trigger = true;
  zone.user = 23;
  zone.body = body;
  zone.pose.position = {0, 1, 0};
  world.createCollider(zone);
  rec.run(120);
  for (std::uint64_t foot : {21u, 22u}) {
    const auto begins = eventsBetween(rec.events, foot, kGround, ContactPhase::Begin);
    ASSERT_EQ(begins.size(), 1u) << foot;
    const ColliderRef& side = begins[0].a.colliderUser == foot ? begins[0].a : begins[0].b;
    EXPECT_EQ(side.body, body);
    EXPECT_EQ(side.bodyUser, 20u);
    EXPECT_EQ(side.layer, foot == 21 ? 11 : 12);
  }
  EXPECT_EQ(rec.count(23, kGround, ContactPhase::Begin), 1u);
  // The feet stand on the ground; the trigger reached below them and did not lift the body.
  EXPECT_NEAR(world.pose(body).position.y, 0.2f, 0.02f);

  // The matrix applies per part: with foot 21's layer cut off from the ground, foot 22 alone holds the body up
  // (rotation is frozen, so it stays level), and foot 21's contact ends silently.
  world.setLayerCollision(11, 0, false);
  rec.run(5);
  EXPECT_NEAR(world.pose(body).position.y, 0.2f, 0.02f);
  EXPECT_EQ(rec.count(21, kGround, ContactPhase::End), 0u);  // silent: the layers no longer meet
  EXPECT_EQ(rec.count(22, kGround, ContactPhase::End), 0u);
}

TEST(PhysicsContacts, KinematicMovedByPosesPushesADynamicBox) {
  PhysicsWorld world;
  Recorder rec{world};
  const auto box = dynamicBody(world, {0, 0, 0}, BoxShape{glm::vec3(0.5f), {}}, kBox, false);
  BodyDesc bd;
  bd.kinematic = true;
  bd.pose.position = {-2, 0, 0};
  const BodyId pusher = world.createBody(bd);
  ColliderDesc cd;
  cd.shape = BoxShape{glm::vec3(0.5f), {}};
  cd.user = 30;
  cd.pose = bd.pose;
  cd.body = pusher;
  world.createCollider(cd);

  const float speed = 3.0f;
  for (int i = 1; i <= 60; ++i) {
    world.setPose(pusher, Pose{{-2.0f + speed * kDt * static_cast<float>(i), 0, 0}, {}});
    rec.run(1);
  }
  EXPECT_NEAR(world.velocity(pusher).x, speed, 1e-3f);
  EXPECT_NEAR(world.pose(pusher).position.x, 1.0f, 1e-4f);
  EXPECT_EQ(rec.count(30, kBox, ContactPhase::Begin), 1u);
  // The box was pushed ahead of the pusher and moves at least as fast.
  EXPECT_GE(world.pose(box.body).position.x, 1.0f + 1.0f - 0.05f);
  EXPECT_GE(world.velocity(box.body).x, speed - 0.05f);
}

}  // namespace
}  // namespace sniper
