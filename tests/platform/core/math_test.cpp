// Euler angles, transforms and hierarchy maths.
#include <gtest/gtest.h>

#include "probe.hpp"

namespace sniper::test {
namespace {

// Rotations are checked by turning axis vectors and comparing where they land, since a quaternion
// and its negative are the same rotation and comparing their components could fail for no reason.
// The transform tests build small hierarchies in the fixture's world, change one link and read the
// world pose straight after. All vector comparisons come through here, one check per component, so
// a failure shows which axis is off.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerOrderAndHandedness) {
  // Yaw 90 turns forward to +X; pitch 90 looks down; roll 90 turns right to +Y... up to -X.
  expectNear(quatFromEuler({0, 90, 0}) * kForward, {1, 0, 0});
  expectNear(quatFromEuler({90, 0, 0}) * kForward, {0, -1, 0});
  expectNear(quatFromEuler({0, 0, 90}) * kUp, {-1, 0, 0});
  // Z first, then X, then Y.
  const Quat q = quatFromEuler({30, 40, 50});
  // The rightmost factor acts first, so this rolls by 50, then pitches by 30, then yaws by 40.
  const Quat manual = angleAxis(40, kUp) * angleAxis(30, kRight) * angleAxis(50, kForward);
  expectNear(q * kForward, manual * kForward);
  // Forward alone would not show a wrong roll about itself; a second axis settles the whole
  // rotation.
  expectNear(q * kUp, manual * kUp);
}

TEST(MathTest, EulerRoundTrip) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 45}, {80, 190, 10}, {0, 0, 0}};
  for (Vec3 e : cases) {
    const Quat q = quatFromEuler(e);
    // Different angles can describe one rotation, so the angles go back to a quaternion before
    // they are compared.
    const Quat back = quatFromEuler(eulerFromQuat(q));
    expectNear(q * kForward, back * kForward);
    expectNear(q * kUp, back * kUp);
    const Vec3 r = eulerFromQuat(q);
    // A pitch of 350 must not come back as -10.
    EXPECT_GE(r.x, 0);
    EXPECT_LT(r.y, 360);
  }
  expectNear(eulerFromQuat(quatFromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST_F(CoreTest, TransformHierarchyKeepsWorldPoseOnReparent) {
  auto& parent = world.createObject("P");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  auto& child = world.createObject("C");
  child.transform().setPosition({10, 0, 5});
  EXPECT_TRUE(child.transform().setParent(&parent.transform()));
  expectNear(child.transform().position(), {10, 0, 5});
  // The world offset (0, 0, 5) turned back by the parent's yaw of 90 is (-5, 0, 0), and the
  // parent's scale of 2 halves it.
  expectNear(child.transform().localPosition(), {-2.5f, 0, 0});
  expectNear(child.transform().forward(), {0, 0, 1});
  // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), (2, 0, 0) and at
  // last (12, 0, 0).
  expectNear(parent.transform().transformPoint({0, 0, 1}), {12, 0, 0});
  expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
  EXPECT_FALSE(parent.transform().setParent(&child.transform()));  // no cycles
  // With false the local values are kept instead of the world pose, so the old local position
  // becomes the world position.
  child.transform().setParent(nullptr, false);
  expectNear(child.transform().position(), {-2.5f, 0, 0});
}

// World poses are kept between changes; any change up the chain, or a new parent, must show in the next read.
TEST_F(CoreTest, WorldPoseFollowsEveryChangeUpTheChain) {
  auto& top = world.createObject("Top");
  auto& mid = world.createObject("Mid", &top);
  auto& leaf = world.createObject("Leaf", &mid);
  leaf.transform().setLocalPosition({0, 0, 1});
  // Reading before the next change matters: it gives the world pose a chance to be kept, and so to
  // go stale.
  expectNear(leaf.transform().position(), {0, 0, 1});
  top.transform().setPosition({5, 0, 0});
  expectNear(leaf.transform().position(), {5, 0, 1});
  mid.transform().setLocalEulerAngles({0, 90, 0});
  expectNear(leaf.transform().position(), {6, 0, 0});
  expectNear(leaf.transform().forward(), {1, 0, 0});
  top.transform().setLocalScale({2, 2, 2});
  // Top's scale doubles Leaf's offset of 1 along X, giving 5 + 2.
  expectNear(leaf.transform().position(), {7, 0, 0});
  auto& other = world.createObject("Other");
  other.transform().setPosition({0, 3, 0});
  leaf.transform().setParent(&other.transform(), false);
  expectNear(leaf.transform().position(), {0, 3, 1});
  expectNear(leaf.transform().forward(), {0, 0, 1});
}

TEST_F(CoreTest, LookAtRotateTranslate) {
  auto& o = world.createObject("O");
  o.transform().lookAt(Vec3(0, 0, -5));
  expectNear(o.transform().forward(), {0, 0, -1});
  // The identity, w first, undoes the lookAt so that the yaw below starts from zero.
  o.transform().setRotation(Quat(1, 0, 0, 0));
  o.transform().rotate({0, 90, 0});
  // Without a space the move follows the object's own axes, and after the yaw its forward is +X.
  o.transform().translate({0, 0, 2});
  expectNear(o.transform().position(), {2, 0, 0});
  o.transform().translate({0, 0, 2}, Space::World);
  expectNear(o.transform().position(), {2, 0, 2});
  expectNear(o.transform().right(), {0, 0, -1});
}

}  // namespace
}  // namespace sniper::test
