// The physics components in a running world: transforms and bodies kept in step, contacts reaching components,
// queries returning the scene's colliders.
#include "platform/physics/physics_components.hpp"

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"

namespace sniper {
namespace {

// Builds small scenes in a World with a PhysicsSystem, changes transforms or colliders from code,
// steps the world and then checks rays, positions and recorded contacts. The fixture supplies the
// world, a box builder and run(), which advances frames of 1/60 s. Changes made after the first
// step are followed by another step before the next query, since that is when colliders are
// brought in line with the scene. ContactLog turns contact callbacks into strings naming the other
// object, so one comparison checks kind, order and count.
class ContactLog : public Component {
 public:
  std::vector<std::string> seen;
  void onCollisionEnter(const Collision& c) override { seen.push_back("hit " + c.gameObject->name()); }
  void onTriggerEnter(Collider& c) override { seen.push_back("enter " + c.gameObject().name()); }
  void onTriggerExit(Collider& c) override { seen.push_back("exit " + c.gameObject().name()); }
};

class PhysicsSceneTest : public ::testing::Test {
 protected:
  PhysicsSceneTest() {
    world.addSystem(std::make_unique<PhysicsSystem>());
    // Matches the frame length used by run(), so fixed steps and frames advance at the same rate.
    world.setFixedDeltaTime(1.0f / 60);
  }
  // The box is centred on pos and reaches half its size each way: a wall at z = 10 that is 0.2
  // deep has its near face at 9.9.
  GameObject& box(const std::string& name, Vec3 pos, Vec3 size) {
    auto& o = world.createObject(name);
    o.transform().setPosition(pos);
    o.addComponent<BoxCollider>().size = size;
    return o;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  World world;
};

TEST_F(PhysicsSceneTest, DynamicBodyFallsOntoGroundAndBothSidesHearItOnce) {
  // Centred at y = -0.5 and 1 high, so its top is at 0 and the unit crate comes to rest with its
  // centre at 0.5.
  auto& ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& groundLog = ground.addComponent<ContactLog>();
  auto& crate = box("Crate", {0, 2, 0}, {1, 1, 1});
  auto& crateLog = crate.addComponent<ContactLog>();
  crate.addComponent<Rigidbody>();
  run(120);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  // Exactly one entry: resting on the ground for the remaining frames must not report the contact
  // again.
  EXPECT_EQ(crateLog.seen, std::vector<std::string>{"hit Ground"});
  EXPECT_EQ(groundLog.seen, std::vector<std::string>{"hit Crate"});
}

TEST_F(PhysicsSceneTest, CollidersFollowTransformsMovedByCode) {
  auto& wall = box("Wall", {0, 0, 10}, {4, 4, 0.2f});
  // No step has run yet, so a query must already find a collider that was only just added.
  auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), &wall);
  wall.transform().setPosition({0, 0, 20});
  run(1);
  hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 19.9f, 1e-3f);
  wall.setActive(false);
  run(1);
  EXPECT_FALSE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 50));
}

// Only colliders whose object or an ancestor changed are posed again, so every way of moving one must be seen: an
// ancestor moved, turned or scaled, the object re-parented, its size edited in place.
TEST_F(PhysicsSceneTest, CollidersFollowEveryChangeUpTheirHierarchy) {
  auto& top = world.createObject("Top");
  auto& mid = world.createObject("Mid", &top);
  auto& wall = box("Wall", {0, 0, 10}, {4, 4, 0.2f});
  wall.transform().setParent(&mid.transform());
  auto& other = world.createObject("Other");
  other.transform().setPosition({0, 0, 30});
  run(1);
  // Gives -1 for a miss and also when another object is hit, so a negative distance means the ray
  // did not reach the wall.
  auto distance = [&] {
    auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 100);
    return hit && hit->gameObject() == &wall ? hit->distance : -1.0f;
  };
  EXPECT_NEAR(distance(), 9.9f, 1e-3f);
  top.transform().setPosition({0, 0, 5});
  run(1);
  EXPECT_NEAR(distance(), 14.9f, 1e-3f) << "the top ancestor moved";
  // Frames without a change must neither lose the pose nor apply the move a second time.
  run(3);
  EXPECT_NEAR(distance(), 14.9f, 1e-3f) << "and it stays";
  // The parent's scale stretches both the wall's local offset, 10 to 20, and its half depth, 0.1
  // to 0.2; with Top at 5 the near face is at 24.8.
  mid.transform().setLocalScale({1, 1, 2});
  run(1);
  EXPECT_NEAR(distance(), 5 + 20 - 0.2f, 1e-3f) << "the parent scaled";
  mid.transform().setLocalScale({1, 1, 1});
  mid.transform().setLocalEulerAngles({0, 90, 0});
  run(1);
  EXPECT_LT(distance(), 0) << "the parent turned the wall out of the ray";
  // With false the local position (0, 0, 10) is kept, so under Other at z = 30 the wall stands at
  // 40.
  wall.transform().setParent(&other.transform(), false);
  run(1);
  EXPECT_NEAR(distance(), 30 + 10 - 0.1f, 1e-3f) << "re-parented, keeping its local pose";
  // A plain field write with no setter call, so the change has to be noticed by the next step.
  // Half the depth is now 1, giving 40 - 1 = 39.
  wall.getComponent<BoxCollider>()->size = {4, 4, 2};
  run(1);
  EXPECT_NEAR(distance(), 39, 1e-3f) << "resized in place";
}

TEST_F(PhysicsSceneTest, KinematicWalkerEntersATriggerOnItsRootAndChild) {
  // A walker: kinematic body on the root, the collider on a child, moved by code through a trigger box.
  auto& walker = world.createObject("Walker");
  auto& rb = walker.addComponent<Rigidbody>();
  rb.isKinematic = true;
  auto& rootLog = walker.addComponent<ContactLog>();
  auto& body = world.createObject("Body", &walker);
  body.addComponent<CapsuleCollider>();
  auto& bodyLog = body.addComponent<ContactLog>();
  auto& marker = box("Marker", {0, 0, 5}, {2, 2, 0.5f});
  marker.getComponent<BoxCollider>()->isTrigger = true;
  marker.setTag("CubeAnim");
  // Walks 12 m in steps of 0.1, smaller than the 0.5 depth of the trigger, so it cannot jump over
  // the box and ends well beyond it.
  for (int i = 0; i < 120; ++i) {
    walker.transform().translate({0, 0, 0.1f});
    run(1);
  }
  EXPECT_EQ(bodyLog.seen, (std::vector<std::string>{"enter Marker", "exit Marker"}));
  // The collider sits on the child and the Rigidbody on the root; both objects hear of the
  // contact, once each way.
  EXPECT_EQ(rootLog.seen, (std::vector<std::string>{"enter Marker", "exit Marker"}));
  EXPECT_EQ(rb.id().generation != 0, true);
}

TEST_F(PhysicsSceneTest, QueriesReportTheSceneColliderAndHonourLayerMasks) {
  auto& head = box("Head", {0, 0, 5}, {0.3f, 0.3f, 0.3f});
  head.setTag("Head");
  auto& hidden = box("Hidden", {0, 0, 3}, {1, 1, 0.1f});
  hidden.setLayer(26);
  run(1);
  // In two's complement this value has bit 26 clear, so the ray passes through Hidden, which is
  // nearer, and reports Head.
  const std::uint32_t gameMask = layerMaskFromInt(-738197525);
  auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 250, gameMask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().tag(), "Head");
  auto all = Physics::raycastAll(world, {0, 0, 0}, {0, 0, 1}, 250);
  EXPECT_EQ(all.size(), 2u);
  EXPECT_TRUE(Physics::linecast(world, {0, 0, 0}, {0, 0, 10}));
  // The line ends at z = 2, short of Hidden's near face at 2.95.
  EXPECT_FALSE(Physics::linecast(world, {0, 0, 0}, {0, 0, 2}));
}

// The physics world keeps the mesh it was given until the collider's mesh changes: custom triangles instead of the
// built-in quad, triangles moved, others, and back to the built-in quad.
TEST_F(PhysicsSceneTest, MeshCollidersFollowTheirMeshWhenItChanges) {
  auto& sign = world.createObject("Sign");
  sign.transform().setPosition({0, 0, 10});
  auto& mesh = sign.addComponent<MeshCollider>();
  mesh.mesh = "quad";
  // From either side: triangles answer rays from their front only.
  auto hitsAt = [&](float x) {
    return Physics::raycast(world, {x, 0, 0}, {0, 0, 1}, 50).has_value() ||
           Physics::raycast(world, {x, 0, 20}, {0, 0, -1}, 50).has_value();
  };
  run(1);
  EXPECT_TRUE(hitsAt(0));
  EXPECT_FALSE(hitsAt(3));
  // Custom triangles take over although the mesh name is still "quad". They span x from 2 to 4, so
  // the ray at 0 now misses.
  mesh.vertices = {{2, -1, 0}, {2, 1, 0}, {4, 1, 0}, {4, -1, 0}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  run(1);
  EXPECT_FALSE(hitsAt(0));
  EXPECT_TRUE(hitsAt(3));
  // Pulls the right edge in to 2.5 while the vertex and index counts stay the same, so comparing
  // sizes alone would not reveal the change.
  mesh.vertices[2].x = mesh.vertices[3].x = 2.5f;
  run(1);
  EXPECT_FALSE(hitsAt(3));
  mesh.indices = {-1, 0, 1, 2};  // a negative index is skipped
  mesh.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
  run(1);
  EXPECT_TRUE(hitsAt(-0.5f));
  // Only the vertices are cleared; the leftover indices must not matter. The last triangle covered
  // x = -0.6 but not 0.4 at this height, so the two checks tell the quad from it.
  mesh.vertices.clear();
  run(1);
  EXPECT_TRUE(hitsAt(0.4f));
  EXPECT_FALSE(hitsAt(-0.6f));
}

TEST_F(PhysicsSceneTest, ColliderCentreOffsetsHoldForStaticAndRidingColliders) {
  // A static capsule lifted by its centre, and a trigger riding on a kinematic body with the same offset.
  auto& post = world.createObject("Post");
  post.transform().setPosition({0, 0, 10});
  auto& capsule = post.addComponent<CapsuleCollider>();
  capsule.center = Vec3(0, 5, 0);
  auto& walker = world.createObject("Walker");
  walker.transform().setPosition({5, 0, 10});
  walker.addComponent<Rigidbody>().isKinematic = true;
  auto& head = walker.addComponent<SphereCollider>();
  head.center = Vec3(0, 5, 0);
  head.radius = 0.3f;
  run(1);
  // x = 0 is the static post and x = 5 the kinematic walker. The low ray would hit either collider
  // if its centre offset were ignored.
  for (float x : {0.0f, 5.0f}) {
    EXPECT_TRUE(Physics::raycast(world, {x, 5, 0}, {0, 0, 1}, 50)) << x;
    EXPECT_FALSE(Physics::raycast(world, {x, 0.2f, 0}, {0, 0, 1}, 50)) << x;
  }
  // Moving the body must carry the offset along: the sphere's near side is then at 20 - 0.3 =
  // 19.7.
  walker.transform().setPosition({5, 0, 20});
  run(1);
  auto hit = Physics::raycast(world, {5, 5, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 19.7f, 0.01f);
}

TEST_F(PhysicsSceneTest, InstantiatedBodyTakesForcesFromItsFirstFrame) {
  auto& templ = box("Case", {0, 10, 0}, {0.05f, 0.05f, 0.1f});
  templ.addComponent<Rigidbody>().useGravity = false;
  // The copy is placed at the same spot, so the template is switched off to keep the two from
  // colliding.
  templ.setActive(false);
  GameObject* copy = world.instantiate(templ, {0, 10, 0}, Quat(1, 0, 0, 0));
  copy->setActive(true);
  // Applied before any step has run on the copy, and it must not be lost. VelocityChange ignores
  // mass, so 2 m/s over 60 frames, one second, moves it about 2 m.
  copy->getComponent<Rigidbody>()->addForce({2, 0, 0}, ForceMode::VelocityChange);
  run(60);
  EXPECT_NEAR(copy->transform().position().x, 2.0f, 0.1f);
}

}  // namespace
}  // namespace sniper
