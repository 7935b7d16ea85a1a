// The character animator: parameter damping, state selection from content, cross-fades, and poses a player can read.
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/animation_system.hpp"
#include "platform/core/scene_loader.hpp"

namespace sniper {
namespace {

// Default step for run() and for the single steps in the tests, so 0.25 s is 15 frames.
constexpr float kFrame = 1.0f / 60;

// Each test gets its own World with the animation system installed. A test sets the Speed
// parameter, steps the world so the animator evaluates, then reads either the state's name or the
// joint transforms.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override { AnimationSystem::install(world); }
  // The Registry is a singleton that outlives the fixture's world, so its statics are reset after
  // each test to keep one test's leftovers out of the next.
  void TearDown() override { Registry::get().resetStatics(); }

  void run(float seconds, float frame = kFrame) {
    // Rounding to the nearest count matters: 0.3 s / (1/60 s) can land just under 18 in float, and
    // truncation would then drop a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) world.step(frame);
  }

  // A character rig of boxes' pivots: hips at 1 m, spine, head, arms and legs.
  GameObject& character(const std::string& name = "Walker") {
    // Positions are local to the parent, so the offsets add up along the chain: the head stands at
    // 1 + 0.1 + 0.6 = 1.7 m, the height the death fall has to bring down. The arms hang from the
    // spine and the legs from the hips.
    GameObject& root = world.createObject(name);
    GameObject& hips = world.createObject("Hips", &root);
    hips.transform().setLocalPosition({0, 1, 0});
    GameObject& spine = world.createObject("Spine", &hips);
    spine.transform().setLocalPosition({0, 0.1f, 0});
    world.createObject("Head", &spine).transform().setLocalPosition({0, 0.6f, 0});
    world.createObject("LeftArm", &spine).transform().setLocalPosition({-0.25f, 0.5f, 0});
    world.createObject("RightArm", &spine).transform().setLocalPosition({0.25f, 0.5f, 0});
    world.createObject("LeftLeg", &hips).transform().setLocalPosition({-0.1f, 0, 0});
    world.createObject("RightLeg", &hips).transform().setLocalPosition({0.1f, 0, 0});
    return root;
  }

  static Animator& withStates(GameObject& o) {
    Animator& a = o.addComponent<Animator>();
    // Ranges come first, then two states with an exact code as their fifth value. 3.1 and 5 also
    // lie inside run's range of 2.4 to 100, so picking death or up depends on the code beating the
    // range. The cross-fade test reaches "up" by its index 3, so keep the order.
    a.states = {{"idle", BodyPose::Idle, 0, 0.1f},
                {"walk", BodyPose::Walk, 0.1f, 2.4f},
                {"run", BodyPose::Run, 2.4f, 100},
                {"up", BodyPose::HandsUp, 0, 0, 5.0f},
                {"death", BodyPose::DeathFall, 0, 0, 3.1f}};
    return a;
  }

  // Depth-first search below t; t itself is not tested. The result is null when no descendant has
  // the name, and rot() dereferences it unchecked, so rot() may only be given names that
  // character() creates.
  static Transform* part(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
      if (c->gameObject().name() == name) return c;
      if (Transform* found = part(*c, name)) return found;
    }
    return nullptr;
  }
  static Quat rot(GameObject& root, const char* name) { return part(root.transform(), name)->localRotation(); }
  // Size in degrees of the turn that takes a to b. Normalizing first keeps rounding in the product
  // from distorting the angle.
  static float angle(Quat a, Quat b) { return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b))); }

  World world;
};

TEST_F(AnimatorTest, DampedParameterFollowsExponentialSmoothingIndependentOfFrameRate) {
  GameObject& o = world.createObject("A");
  Animator& a = o.addComponent<Animator>();
  EXPECT_EQ(a.getFloat("Direction"), 0) << "an unknown parameter reads 0";

  a.setFloat("Speed", 2);
  EXPECT_EQ(a.getFloat("Speed"), 2) << "set at once";
  a.setFloat("Speed", 5, 0, kFrame);
  EXPECT_EQ(a.getFloat("Speed"), 5) << "no damping time: at once";
  a.setFloat("Speed", 9, 0.15f, 0);
  EXPECT_EQ(a.getFloat("Speed"), 5) << "no time passed: no change";

  // The same half second in 60 short or 15 long steps lands on the same value: exp(-0.5 / 0.15) of the gap left.
  const float expected = 10 * (1 - std::exp(-0.5f / 0.15f));
  // Each step closes the share 1 - exp(-frame / 0.15) of the remaining gap: about 0.54 of 10 on
  // the first step at 1/120 s and 1.99 at 1/30 s. Both end near 9.643.
  for (float frame : {1.0f / 120, 1.0f / 30}) {
    // The undamped overload puts the value back to 0, so the second frame rate starts from the
    // same place as the first.
    a.setFloat("Direction", 0);
    float previous = 0;
    for (int i = 0; i < std::lround(0.5f / frame); ++i) {
      a.setFloat("Direction", 10, 0.15f, frame);
      ASSERT_GT(a.getFloat("Direction"), previous);
      ASSERT_LT(a.getFloat("Direction"), 10) << "never overshoots";
      previous = a.getFloat("Direction");
    }
    EXPECT_NEAR(a.getFloat("Direction"), expected, 1e-3f) << "frame " << frame;
  }
}

TEST_F(AnimatorTest, StatesFromContentSelectRangesAndExactCodes) {
  ContentLibrary lib(std::filesystem::temp_directory_path());
  lib.loadSceneText(world, "Walkers.json", R"({"objects": [{"name": "Boss", "components": [{"type": "Animator",
    "states": [{"name": "idle",  "pose": "idle", "min": 0, "max": 0.1},
               {"name": "walk",  "pose": "walk", "min": 0.1, "max": 2.4},
               {"name": "run",   "pose": "run",  "min": 2.4, "max": 100},
               {"name": "alarm", "pose": "panic", "value": 2.5},
               {"name": "death", "pose": "death_fall", "value": 3.1, "fade": 0.1}]}]}]})");
  Animator* a = world.find("Boss")->getComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->currentState(), "") << "nothing shown before the first evaluation";
  const struct {
    float speed;
    // 2.5 and 3.1 fall inside run's range yet select alarm and death, which are listed after it,
    // while 3.0 and 3.2 on either side of 3.1 stay in run. -1 is below every range and gives idle;
    // since run was shown just before, that is a real selection and not a held state.
    const char* state;
  } cases[] = {{0, "idle"}, {1, "walk"}, {2.5f, "alarm"}, {3.1f, "death"}, {3.0f, "run"}, {3.2f, "run"}, {-1, "idle"}};
  for (const auto& c : cases) {
    a->setFloat("Speed", c.speed);
    world.step(kFrame);
    EXPECT_EQ(a->currentState(), c.state) << "Speed " << c.speed;
  }

  EXPECT_THROW(lib.loadSceneText(world, "Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "Animator",
    "states": [{"name": "fly", "pose": "flying"}]}]}]})"),
               ContentError)
      << "an unknown pose is a content error";
}

TEST_F(AnimatorTest, WalkSwingsLegsInOppositionAndADisabledAnimatorHoldsItsPose) {
  GameObject& w = character();
  Animator& a = withStates(w);
  a.setFloat("Speed", 1.5f);
  run(0.3f);
  EXPECT_EQ(a.currentState(), "walk");
  const Quat left = rot(w, "LeftLeg"), right = rot(w, "RightLeg");
  EXPECT_GT(angle(left, Quat(1, 0, 0, 0)), 5);
  // The legs swing about the same axis with opposite signs, so the product of their angles is
  // negative.
  EXPECT_LT(glm::dot(glm::eulerAngles(left), glm::eulerAngles(right)), 0) << "one leg forward, the other back";

  a.setEnabled(false);
  // The parameter is still stored while the animator is disabled; it takes effect on the first
  // step after enabling, which goes straight to death.
  a.setFloat("Speed", 3.1f);
  run(0.5f);
  EXPECT_EQ(angle(rot(w, "LeftLeg"), left), 0) << "held";
  EXPECT_EQ(angle(rot(w, "RightLeg"), right), 0);
  EXPECT_EQ(a.currentState(), "walk");

  a.setEnabled(true);
  world.step(kFrame);
  EXPECT_EQ(a.currentState(), "death");
  // One frame only starts the change of pose, so any movement at all is enough here.
  EXPECT_GT(angle(rot(w, "LeftLeg"), left), 0) << "evaluating again";
}

TEST_F(AnimatorTest, DeathFallLiesOnTheGroundAndStays) {
  GameObject& w = character();
  Animator& a = withStates(w);
  run(0.2f);
  a.setFloat("Speed", 3.1f);
  run(1.5f);
  Transform& head = *w.transform().find("Hips/Spine/Head");
  EXPECT_LT(head.position().y, 0.4f) << "the head is down on the ground";
  // The hips start at 1 m and must come down too, so the pose has to move them as well as turn
  // them.
  EXPECT_LT(w.transform().find("Hips")->position().y, 0.3f);
  const Vec3 lying = head.position();
  run(2);
  EXPECT_LT(glm::distance(head.position(), lying), 1e-4f) << "and stays there";
}

TEST_F(AnimatorTest, StateChangeCrossFadesFromThePoseShown) {
  GameObject& w = character();
  Animator& a = withStates(w);
  // The longer fade makes the sample 0.25 s after the change fall at its middle; a further 0.5 s
  // is well past its end.
  a.states[3].fade = 0.5f;
  run(0.5f);
  const Quat idle = rot(w, "RightArm");
  a.setFloat("Speed", 5);
  run(0.25f);
  const Quat halfway = rot(w, "RightArm");
  run(0.5f);
  const Quat raised = rot(w, "RightArm");
  EXPECT_GT(angle(idle, raised), 150) << "hands up";
  EXPECT_GT(angle(idle, halfway), 20);
  EXPECT_LT(angle(idle, halfway), angle(idle, raised) - 20) << "half way through the fade, not snapped";
}

// The poses are written as Euler angles about the part's parent axes (the content's rule: Z, then X, then Y); the
// library may build its quaternions any way it likes, but each part must come out as those angles say, one, two and
// three axes at a time.
TEST(PoseLibraryTest, PartsTurnAsTheirAnglesSay) {
  struct Case {
    BodyPose pose;
    PoseInput in;
    BodyPart part;
    Vec3 degrees;
  };
  // The shooting arms carry an extra pitch that decays with the first input value: at 0.1 it is 10
  // * exp(-1.2), about 3.01 degrees, so the right arm is expected at about -73.01.
  const float kick = 10 * std::exp(-0.1f * 12);
  const Case cases[] = {
      {BodyPose::Walk, {0, 0.25f, 1, true, true}, BodyPart::LeftLeg, {-28, 0, 0}},
      {BodyPose::Walk, {0, 0.25f, 1, true, true}, BodyPart::RightArm, {-22, 0, 5}},
      {BodyPose::Run, {0, 0.25f, 1, true, true}, BodyPart::Spine, {14, 6, 0}},
      {BodyPose::Run, {0, 0.5f, 1, true, true}, BodyPart::LeftShin, {5, 0, 0}},
      {BodyPose::Phone, {1.5f, 0, 1, true, true}, BodyPart::Head, {5, 0, 12}},
      {BodyPose::Dance, {0, 0.25f, 1, true, true}, BodyPart::Spine, {0, -10, 10}},
      {BodyPose::Shoot, {0.1f, 0, 1, true, true}, BodyPart::RightArm, {-70 - kick, 10, 20}},
      {BodyPose::Shoot, {0.1f, 0, 1, false, false}, BodyPart::LeftArm, {-88 - kick, 25, 0}},
      {BodyPose::DeathFall, {2, 0, 1, true, true}, BodyPart::Hips, {-88, 0, 0}},
      {BodyPose::HandsUp, {0, 0, 1, true, true}, BodyPart::LeftArm, {-10, 0, -165}},
      {BodyPose::Idle, {0, 0, 1, false, false}, BodyPart::Hips, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Quat got = PoseLibrary::sample(c.pose, c.in)[static_cast<int>(c.part)].rotation;
    Quat want = quatFromEuler(c.degrees);
    // A quaternion and its negative are the same rotation, so the expected one is flipped to the
    // matching sign before comparing component by component.
    if (glm::dot(got, want) < 0) want = -want;
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(got[k], want[k], 1e-6f)
          << EnumNames<BodyPose>::names[static_cast<int>(c.pose)] << " " << bodyPartName(c.part) << " component " << k;
    }
  }
}

}  // namespace
}  // namespace sniper
