// Ray queries: all hits through several bodies and through the parts of one compound body, nearest-hit order,
// layer masks (including the bullet sweep's -738197525), triggers, meshes, planes, capsule sizes, and that poses
// set between steps are what a ray sees.
#include <gtest/gtest.h>

#include <set>

#include "physics_test_helpers.hpp"
#include "platform/core/diag.hpp"
#include "platform/physics/physics_world.hpp"

namespace sniper {
namespace {

using physics_test::dynamicBody;
using physics_test::hasUser;
using physics_test::staticBox;

// Unit length, so along this ray a hit distance is simply the difference in z from the origin.
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

TEST(PhysicsRaycastAll, ReturnsEveryBodyInOneSegment) {
  PhysicsWorld world;
  const auto first = dynamicBody(world, {0, 0, 5}, SphereShape{0.5f}, 1, false);
  const auto second = dynamicBody(world, {0, 0, 10}, SphereShape{0.5f}, 2, false);
  staticBox(world, {0, 0, 15}, glm::vec3(1.0f), 3);
  staticBox(world, {0, 0, 40}, glm::vec3(1.0f), 4);  // beyond the segment

  // The segment ends at z = 25. The last box starts at z = 39, so it is the only one out of reach.
  const std::vector<RayHit> hits = world.raycastAll({0, 0, 0}, kForward, 25.0f);
  ASSERT_EQ(hits.size(), 3u);
  for (const RayHit& h : hits) {
    // Hits are told apart by user value and not by index, so the test does not depend on the order
    // raycastAll returns them in.
    switch (h.colliderUser) {
      case 1:
        EXPECT_EQ(h.body, first.body);
        // The sphere's centre is at 5 and its radius is 0.5, so the ray enters at 5 - 0.5 = 4.5.
        EXPECT_NEAR(h.distance, 4.5f, 1e-3f);
        break;
      case 2:
        EXPECT_EQ(h.body, second.body);
        EXPECT_EQ(h.bodyUser, 2u);
        EXPECT_NEAR(h.distance, 9.5f, 1e-3f);
        break;
      case 3:
        // A static collider has no body: the handle tests false and the body's user value is 0.
        // Its near face is at 15 - 1 = 14, with the normal pointing back at the ray.
        EXPECT_FALSE(h.body);
        EXPECT_EQ(h.bodyUser, 0u);
        EXPECT_NEAR(h.distance, 14.0f, 1e-3f);
        EXPECT_NEAR(h.normal.z, -1.0f, 1e-4f);
        EXPECT_NEAR(h.point.z, 14.0f, 1e-3f);
        break;
      default: ADD_FAILURE() << "unexpected collider " << h.colliderUser;
    }
  }
}

// A character: one rigid body on the root, a body box and a head sphere on their own layers.
struct Character {
  BodyId body;
  ColliderId torso;
  ColliderId head;
};

// Root is the character's lowest reference point. The torso spans y 0.3 to 1.5 above it and the
// head 1.55 to 1.85, so a vertical ray meets them as two separate surfaces. The body is kinematic,
// and collider poses are given in world space, not relative to the body.
Character makeCharacter(PhysicsWorld& world, glm::vec3 root, int torsoLayer, int headLayer) {
  Character c;
  BodyDesc bd;
  bd.user = 100;
  bd.kinematic = true;
  bd.pose.position = root;
  c.body = world.createBody(bd);
  ColliderDesc torso;
  // The torso is raised by the offset inside its shape, while the head below is raised by its
  // collider pose. Both ways of placing a part are therefore covered by the tests that use this
  // helper.
  torso.shape = BoxShape{{0.3f, 0.6f, 0.2f}, {0.0f, 0.9f, 0.0f}};
  torso.user = 101;
  torso.layer = torsoLayer;
  torso.pose.position = root;
  torso.body = c.body;
  c.torso = world.createCollider(torso);
  ColliderDesc head;
  head.shape = SphereShape{0.15f};
  head.user = 102;
  head.layer = headLayer;
  head.pose.position = root + glm::vec3(0.0f, 1.7f, 0.0f);
  head.body = c.body;
  c.head = world.createCollider(head);
  return c;
}

TEST(PhysicsRaycastAll, ReturnsEachPartOfACompoundBody) {
  PhysicsWorld world;
  const Character c = makeCharacter(world, {0, 0, 10}, 8, 9);

  // Straight down through the head and then the torso.
  std::vector<RayHit> hits = world.raycastAll({0, 5, 10}, {0, -1, 0}, 10.0f);
  ASSERT_EQ(hits.size(), 2u);
  // Sorted here because the checks below go by index, top part first.
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  EXPECT_EQ(hits[0].collider, c.head);
  EXPECT_EQ(hits[0].colliderUser, 102u);
  EXPECT_EQ(hits[0].layer, 9);
  // The top of the head is at 1.7 + 0.15 = 1.85, measured from a ray that starts at y = 5.
  EXPECT_NEAR(hits[0].distance, 5.0f - 1.85f, 1e-3f);
  EXPECT_EQ(hits[1].collider, c.torso);
  EXPECT_EQ(hits[1].colliderUser, 101u);
  EXPECT_EQ(hits[1].layer, 8);
  // The top of the torso is at 0.9 + 0.6 = 1.5.
  EXPECT_NEAR(hits[1].distance, 5.0f - 1.5f, 1e-3f);
  for (const RayHit& h : hits) {
    EXPECT_EQ(h.body, c.body);
    EXPECT_EQ(h.bodyUser, 100u);
  }

  // The mask is applied per part, not per body.
  hits = world.raycastAll({0, 5, 10}, {0, -1, 0}, 10.0f, kAllLayers & ~layerBit(9));
  // The head is masked out and no longer blocks or reports, yet the torso of the same body is
  // still found behind it.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, c.torso);
  const auto nearest = world.raycast({0, 5, 10}, {0, -1, 0}, 10.0f, kAllLayers & ~layerBit(9));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider, c.torso);
}

TEST(PhysicsRaycastAll, FollowsTheCompoundBodyAfterItMoves) {
  PhysicsWorld world;
  const Character c = makeCharacter(world, {0, 0, 10}, 0, 0);
  // The turn is about Y and both parts sit on the body's Y axis, so their heights and their place
  // above the root do not change; only the move to x = 20 does.
  world.setPose(c.body, Pose{{20, 0, 10}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))});
  // Before any step: the ray must already see the body where it was put.
  EXPECT_TRUE(world.raycastAll({0, 5, 10}, {0, -1, 0}, 10.0f).empty());
  const auto hits = world.raycastAll({20, 5, 10}, {0, -1, 0}, 10.0f);
  EXPECT_EQ(hits.size(), 2u);
  // The collider's pose follows from the body's new pose: the root at x = 20 plus the head's 1.7 m
  // offset, again without a step.
  const Pose head = world.colliderPose(c.head);
  EXPECT_NEAR(head.position.x, 20.0f, 1e-4f);
  EXPECT_NEAR(head.position.y, 1.7f, 1e-4f);
}

TEST(PhysicsRaycastAll, MeshIsOneHitPerColliderAndOnlyFromTheFront) {
  PhysicsWorld world;
  // A closed box of triangles around the origin, faces pointing out.
  MeshShape mesh;
  // Corners 0 to 3 lie at z = -1 and 4 to 7 at z = +1, each four going round the square in the
  // same order.
  mesh.vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
  // Two triangles per side. The winding decides which side is the front: (b - a) x (c - a) must
  // point out. For 0, 2, 1 that is (2, 2, 0) x (2, 0, 0) = (0, 0, -4), toward -Z. Swapping two
  // indices would turn that triangle inside out.
  mesh.indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                  3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  ColliderDesc desc;
  desc.shape = mesh;
  desc.pose.position = {0, 0, 10};
  desc.user = 7;
  world.createCollider(desc);

  // The offset of 0.2 and 0.3 keeps the ray off the diagonal x = y that the two triangles of the
  // near side share. The far side at z = 11 is also within reach, but adds no second hit.
  const auto through = world.raycastAll({0.2f, 0.3f, 0.0f}, kForward, 20.0f);
  ASSERT_EQ(through.size(), 1u);
  EXPECT_NEAR(through[0].distance, 9.0f, 1e-3f);
  EXPECT_NEAR(through[0].normal.z, -1.0f, 1e-4f);

  // From inside only back faces are in the way.
  EXPECT_FALSE(world.raycast({0.2f, 0.3f, 10.0f}, kForward, 5.0f));
  // The switch belongs to the world, not to one query. With it on, the same ray hits the far side
  // at z = 11, 1 m ahead of its start.
  world.setQueriesHitBackfaces(true);
  const auto inside = world.raycast({0.2f, 0.3f, 10.0f}, kForward, 5.0f);
  ASSERT_TRUE(inside);
  EXPECT_NEAR(inside->distance, 1.0f, 1e-3f);
}

TEST(PhysicsRaycast, NearestHitWins) {
  PhysicsWorld world;
  // Created out of order along z, so an answer taken from creation order would be wrong.
  staticBox(world, {0, 0, 15}, glm::vec3(0.5f), 3);
  staticBox(world, {0, 0, 5}, glm::vec3(0.5f), 1);
  staticBox(world, {0, 0, 10}, glm::vec3(0.5f), 2);

  const auto forward = world.raycast({0, 0, 0}, {0, 0, 2}, 100.0f);  // direction need not be unit length
  ASSERT_TRUE(forward);
  EXPECT_EQ(forward->colliderUser, 1u);
  // The distance is in world units, not in multiples of the direction given: 4.5, not 2.25 for a
  // direction of length 2.
  EXPECT_NEAR(forward->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(forward->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(forward->normal.z, -1.0f, 1e-4f);

  const auto backward = world.raycast({0, 0, 20}, -kForward, 100.0f);
  ASSERT_TRUE(backward);
  EXPECT_EQ(backward->colliderUser, 3u);
  EXPECT_NEAR(backward->normal.z, 1.0f, 1e-4f);

  // The nearest face is at 4.5, just past this length. A zero direction or a negative length is no
  // error either, it simply hits nothing.
  EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 4.4f));
  EXPECT_FALSE(world.raycast({0, 0, 0}, glm::vec3(0.0f), 100.0f));
  EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, -1.0f));

  // The start at 7 is already past the box at 5, so the box at 10 comes first. The next line, from
  // 6 to 9, lies wholly in the gap between 5.5 and 9.5, and the last one has no length.
  const auto line = world.linecast({0, 0, 7}, {0, 0, 20});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->colliderUser, 2u);
  EXPECT_FALSE(world.linecast({0, 0, 6}, {0, 0, 9}));
  EXPECT_FALSE(world.linecast({0, 0, 6}, {0, 0, 6}));
}

TEST(PhysicsLayers, SweepMaskLeavesOutExactlyLayers2_4_26_27_29) {
  // The negative int is read as its two's complement bits. Its inverse is 738197524 = 4 + 16 +
  // 2^26 + 2^27 + 2^29, which gives exactly the five layers expected below.
  const std::uint32_t sweep = layerMaskFromInt(-738197525);
  std::set<int> excluded;
  for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
    if ((sweep & layerBit(layer)) == 0) excluded.insert(layer);
  }
  EXPECT_EQ(excluded, (std::set<int>{2, 4, 26, 27, 29}));

  std::set<int> notDefault;
  for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
    if ((kDefaultRaycastLayers & layerBit(layer)) == 0) notDefault.insert(layer);
  }
  EXPECT_EQ(notDefault, (std::set<int>{2}));
}

TEST(PhysicsLayers, RaysSeeALayerExactlyWhenTheMaskHasItsBit) {
  // Besides the two named masks these are the extremes: every layer, none, and the lowest and
  // highest bit together.
  const std::uint32_t masks[] = {layerMaskFromInt(-738197525), kDefaultRaycastLayers, kAllLayers, 0u,
                                 layerBit(31) | layerBit(0)};
  PhysicsWorld world;
  // One box per layer, side by side along x.
  for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
    // Boxes are 1 m wide and 2 m apart, so a ray down one column can only meet the box of that
    // layer.
    staticBox(world, {layer * 2.0f, 0, 5}, glm::vec3(0.5f), static_cast<std::uint64_t>(layer), layer);
  }
  for (const std::uint32_t mask : masks) {
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
      const glm::vec3 origin{layer * 2.0f, 0, 0};
      const bool expected = (mask & layerBit(layer)) != 0;
      const auto single = world.raycast(origin, kForward, 10.0f, mask);
      EXPECT_EQ(single.has_value(), expected) << "mask " << mask << " layer " << layer;
      EXPECT_EQ(world.raycastAll(origin, kForward, 10.0f, mask).size(), expected ? 1u : 0u);
      if (single) {
        EXPECT_EQ(single->layer, layer);
      }
    }
  }
  // The default mask of a query is the default layers.
  EXPECT_FALSE(world.raycast({4.0f, 0, 0}, kForward));
  // The default length is used here as well. x = 6 is the column of layer 3; x = 4 above is that
  // of layer 2, the one layer the default mask lacks.
  EXPECT_TRUE(world.raycast({6.0f, 0, 0}, kForward));
}

TEST(PhysicsTriggers, QueriesSeeThemByTheSwitchUnlessOverridden) {
  struct Case {
    bool global;
    TriggerQuery query;
    bool seen;
  };
  // An explicit Ignore or Collide wins over the world's switch, so those two rows set the switch
  // the opposite way.
  const Case cases[] = {
      {true, TriggerQuery::UseGlobal, true},
      {false, TriggerQuery::UseGlobal, false},
      {true, TriggerQuery::Ignore, false},
      {false, TriggerQuery::Collide, true},
  };
  PhysicsWorld world;
  EXPECT_TRUE(world.queriesHitTriggers());  // the default
  staticBox(world, {0, 0, 5}, glm::vec3(0.5f), 1, 0, true);
  // The solid box behind the trigger gives every case a hit, so an ignored trigger shows up as
  // user 2 and not as a miss.
  staticBox(world, {0, 0, 10}, glm::vec3(0.5f), 2);
  for (const Case& c : cases) {
    world.setQueriesHitTriggers(c.global);
    const auto nearest = world.raycast({0, 0, 0}, kForward, 20.0f, kAllLayers, c.query);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->colliderUser, c.seen ? 1u : 2u);
    EXPECT_EQ(nearest->trigger, c.seen);
    const auto all = world.raycastAll({0, 0, 0}, kForward, 20.0f, kAllLayers, c.query);
    EXPECT_EQ(hasUser(all, 1), c.seen);
    EXPECT_TRUE(hasUser(all, 2));
  }
}

TEST(PhysicsTriggers, TriggerOnABodyIsHitWithTheBodyHandle) {
  PhysicsWorld world;
  BodyDesc bd;
  bd.kinematic = true;
  bd.user = 50;
  const BodyId body = world.createBody(bd);
  ColliderDesc zone;
  zone.shape = SphereShape{1.0f, {0, 0, 0}};
  zone.trigger = true;
  zone.user = 51;
  zone.body = body;
  world.createCollider(zone);
  // The zone was created with the body at the origin and must travel with it. Its surface then
  // faces the ray at 10 - 1 = 9.
  world.setPose(body, Pose{{0, 0, 10}, {}});
  const auto hit = world.raycast({0, 0, 0}, kForward, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->colliderUser, 51u);
  EXPECT_EQ(hit->body, body);
  EXPECT_EQ(hit->bodyUser, 50u);
  EXPECT_TRUE(hit->trigger);
  EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
}

TEST(PhysicsRaycast, PlaneIsSeenFromAboveOnly) {
  PhysicsWorld world;
  ColliderDesc ground;
  ground.shape = PlaneShape{};
  ground.user = 9;
  ground.pose.position = {0, -1, 0};
  world.createCollider(ground);
  staticBox(world, {0, 5, 0}, glm::vec3(0.5f), 1);

  // x = 3 and z = 3 keep this ray clear of the box, leaving 10 - (-1) = 11 down to the plane.
  const auto down = world.raycast({3, 10, 3}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->colliderUser, 9u);
  EXPECT_NEAR(down->distance, 11.0f, 1e-4f);
  EXPECT_NEAR(down->normal.y, 1.0f, 1e-6f);
  // From below, the ray meets the plane's back and passes. The next one comes from above but is 1
  // m too short.
  EXPECT_FALSE(world.raycast({3, -5, 3}, {0, 1, 0}, 100.0f, kAllLayers));
  EXPECT_FALSE(world.raycast({3, 10, 3}, {0, -1, 0}, 10.0f));
  // Nearest of plane and box.
  const auto box = world.raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(box);
  EXPECT_EQ(box->colliderUser, 1u);
  EXPECT_EQ(world.raycastAll({0, 10, 0}, {0, -1, 0}).size(), 2u);
}

TEST(PhysicsRaycast, CapsuleHeightIsTheTotalHeightAlongItsAxis) {
  struct Case {
    Axis axis;
    glm::vec3 along;
  };
  const Case cases[] = {{Axis::X, {1, 0, 0}}, {Axis::Y, {0, 1, 0}}, {Axis::Z, {0, 0, 1}}};
  for (const Case& c : cases) {
    // A fresh world for each case, so the capsules do not pile up at the origin.
    PhysicsWorld world;
    ColliderDesc desc;
    // The height of 3 includes both round caps: a straight part of 2 plus a radius of 0.5 at each
    // end.
    desc.shape = CapsuleShape{0.5f, 3.0f, c.axis, {0, 0, 0}};
    world.createCollider(desc);
    // Along the axis the capsule ends 1.5 m out; across it, 0.5 m.
    const auto tip = world.raycast(c.along * 10.0f, -c.along, 20.0f);
    ASSERT_TRUE(tip);
    EXPECT_NEAR(tip->distance, 8.5f, 2e-3f);
    // Any direction at right angles to the axis will do: Y serves for X and Z, and X serves for Y.
    const glm::vec3 across = c.axis == Axis::Y ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const auto side = world.raycast(across * 10.0f, -across, 20.0f);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 9.5f, 2e-3f);
  }
}

TEST(PhysicsRaycast, MovedAndDestroyedCollidersAreSeenAtOnce) {
  PhysicsWorld world;
  const ColliderId box = staticBox(world, {0, 0, 5}, glm::vec3(0.5f), 1);
  world.setColliderPose(box, Pose{{0, 0, 8}, {}}, glm::vec3(2.0f));
  const auto moved = world.raycast({0, 0, 0}, kForward, 20.0f);
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->distance, 7.0f, 1e-3f);  // scale 2 doubles the half extent
  // Disabling keeps the handle valid, so the collider can come back; after destroyCollider below
  // it is gone for good.
  world.setEnabled(box, false);
  EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 20.0f));
  world.setEnabled(box, true);
  EXPECT_TRUE(world.raycast({0, 0, 0}, kForward, 20.0f));
  world.destroyCollider(box);
  EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 20.0f));
}

TEST(PhysicsRaycast, BadShapesAreLoggedAndStillUsable) {
  std::vector<std::string> lines;
  // The sink writes into lines by reference, so lines is declared first and outlives it. The world
  // comes after both and is destroyed while the sink is still in place.
  ScopedDiagSink sink([&](std::string_view tag, std::string_view message) {
    EXPECT_EQ(tag, "PHYSICS");
    lines.emplace_back(message);
  });
  PhysicsWorld world;
  ColliderDesc bad;
  bad.shape = BoxShape{{-1.0f, 1.0f, 1.0f}, {0, 0, 0}};
  bad.layer = 40;
  bad.pose.position = {0, 0, 5};
  const ColliderId id = world.createCollider(bad);
  // Layer 40 has no bit in a 32-bit mask, so the collider ends up on layer 0. The ray below shows
  // that the box with the negative half extent can still be hit.
  EXPECT_EQ(world.layer(id), 0);
  EXPECT_TRUE(world.raycast({0, 0, 0}, kForward, 10.0f));

  MeshShape broken;
  broken.vertices = {{0, 0, 0}, {1, 0, 0}};
  // Index 5 points past the two vertices. Dropping the only triangle leaves nothing, so this one
  // mesh accounts for two of the messages.
  broken.indices = {0, 1, 5};
  ColliderDesc mesh;
  mesh.shape = broken;
  world.createCollider(mesh);
  EXPECT_EQ(lines.size(), 4u);  // box size, layer, broken triangle, empty mesh
}

}  // namespace
}  // namespace sniper
