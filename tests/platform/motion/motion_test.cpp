// The navigation agent, the smooth-follow camera and the character motor.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/motion/character_motor.hpp"
#include "platform/motion/nav_agent.hpp"
#include "platform/motion/smooth_follow.hpp"

namespace sniper {
namespace {

// Drives three motion components through whole frames and checks where they end up and what
// velocity they report. Each test builds its objects in the fixture's world, sets the component's
// fields, then calls run, which steps that world at a fixed 50 frames a second. Expected values
// follow from speed times time or from the target's pose, with tolerances for easing and float
// error. Static registry state is reset after each test so that none of it leaks into the next.
constexpr float kFrame = 1.0f / 50;

class MotionTest : public ::testing::Test {
 protected:
  void TearDown() override { Registry::get().resetStatics(); }
  void run(float seconds) {
    // Rounding matters: a float quotient just below a whole number would lose a frame if it were
    // truncated.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world.step(kFrame);
  }
  World world;
};

TEST_F(MotionTest, NavAgentReachesItsDestinationAndReportsVelocities) {
  for (float stopping : {0.0f, 1.5f}) {
    SCOPED_TRACE(stopping);
    GameObject& o = world.createObject("Agent");
    NavAgent& agent = o.addComponent<NavAgent>();
    agent.speed = 3;
    agent.stoppingDistance = stopping;
    // 12 m at 3 m/s takes about 4 s, so the check at 1.5 s finds it in full motion and the one at
    // 6.5 s finds it at rest.
    agent.setDestination({12, 0, 0});
    run(1.5f);
    EXPECT_NEAR(glm::length(agent.velocity()), 3, 1e-3f) << "at full speed";
    EXPECT_GT(glm::dot(glm::normalize(agent.desiredVelocity()), Vec3(1, 0, 0)), 0.999f);
    EXPECT_GT(glm::dot(o.transform().forward(), Vec3(1, 0, 0)), 0.99f) << "turned towards its way";

    run(5);
    EXPECT_NEAR(agent.remainingDistance(), stopping, 0.01f);
    EXPECT_LT(glm::length(agent.velocity()), 1e-4f) << "standing";
    EXPECT_LT(glm::length(agent.desiredVelocity()), 1e-4f);

    agent.setDestination({12, 0, -6});
    // The new way is still measured while the agent is held: 6 m with no stopping distance, about
    // 6.18 m when it stands 1.5 m short.
    agent.isStopped = true;
    run(1);
    EXPECT_NEAR(agent.remainingDistance(), glm::distance(Vec3(12, 0, -6), Vec3(12 - stopping, 0, 0)), 0.01f) << "held";
    world.destroy(&o);
    world.step(kFrame);
  }
}

TEST_F(MotionTest, SmoothFollowConvergesOnATargetSetAtRunTime) {
  GameObject& cam = world.createObject("extra");
  SmoothFollow& follow = cam.addComponent<SmoothFollow>();
  follow.distance = 6;
  follow.height = 3;
  GameObject& attacker = world.createObject("E2");
  attacker.transform().setPosition({20, 1, 5});
  attacker.transform().setEulerAngles({0, 90, 0});  // facing +x
  run(1);
  EXPECT_EQ(cam.transform().position(), Vec3(0)) << "no target: stays put";

  follow.target = &attacker;
  world.step(kFrame);
  const float firstGap = std::abs(cam.transform().position().y - 4);
  EXPECT_GT(firstGap, 0.1f) << "eases rather than jumps";
  run(5);
  // The target faces +x, so 6 m behind is x = 20 - 6 = 14, and 3 m above is y = 1 + 3 = 4.
  EXPECT_LT(glm::distance(cam.transform().position(), Vec3(14, 4, 5)), 0.05f) << "behind and above the target";
  const Vec3 look = glm::normalize(attacker.transform().position() - cam.transform().position());
  EXPECT_GT(glm::dot(cam.transform().forward(), look), 0.9999f);
}

TEST_F(MotionTest, CharacterMotorReportsTheVelocityItMovedWith) {
  GameObject& rig = world.createObject("Player");
  rig.transform().setEulerAngles({0, 90, 0});
  CharacterMotor& motor = rig.addComponent<CharacterMotor>();
  motor.maxForwardSpeed = 4;
  motor.setInputMoveDirection({0, 0, 1});
  run(1);
  EXPECT_LT(glm::distance(motor.velocity(), Vec3(4, 0, 0)), 1e-3f) << "forward is the rig's heading";
  motor.speedMultiplier = 1.5f;
  run(1);
  EXPECT_LT(glm::distance(motor.velocity(), Vec3(6, 0, 0)), 1e-3f);
  // Taken while still at 6 m/s, so any later gain in x is the distance covered while braking.
  const Vec3 at = rig.transform().position();
  motor.setInputMoveDirection({0, 0, 0});
  run(1);
  EXPECT_LT(glm::length(motor.velocity()), 1e-4f);
  EXPECT_GT(rig.transform().position().x, at.x) << "it slows down rather than stopping dead";
  EXPECT_EQ(rig.transform().position().y, 0);
}

}  // namespace
}  // namespace sniper
