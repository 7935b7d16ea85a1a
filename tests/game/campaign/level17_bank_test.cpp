// Campaign level 17 with the shipped bank front, headless and stepped frame by frame: the terrorists fire at their
// policemen from the start; the first kill raises the alarm, which sends the passers-by running but leaves the
// policemen and the crouching customers where they shelter; 13 s in the policeman at the middle car falls dead, and
// the level is lost 3 s later (and the guarded failure's tenth of a second).
#include <gtest/gtest.h>

#include <sstream>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level17BankTest, TheTerroristsShootThePolicemanDownAtThirteenSecondsAndTheLevelIsLostThreeSecondsLater) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level17", 17, err)) << err.str();
  World& world = *level.world;
  auto animator = [&](const char* name) {
    GameObject* o = world.find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->getComponent<Animator>() : nullptr;
  };
  Animator* terrorist = animator("Terrorist 1");
  Animator* target = animator("Police 2");
  Animator* sheltering[] = {animator("Police 1"), target, animator("Police 3"), animator("Civilian Customer"),
                            animator("Civilian Customer Woman")};
  Animator* runner = animator("Civilian Running West");
  ASSERT_TRUE(terrorist && target && runner);
  auto runTo = [&](double t) {
    while (world.time().time < t && !UserInterface::levelFailBool) world.step(kFrame);
  };

  runTo(3);
  EXPECT_FLOAT_EQ(terrorist->getFloat("Speed"), 8.5f) << "firing";
  world.find("Terrorist 2")->getComponent<Hit_Body>()->HeadShotFun();
  runTo(4);
  EXPECT_TRUE(UserInterface::CautionBool);
  EXPECT_EQ(UserInterface::score, 1000);
  EXPECT_EQ(runner->currentState(), "panic run");
  for (Animator* a : sheltering) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->currentState(), "in cover") << a->gameObject().name();
  }

  runTo(12.95);
  EXPECT_EQ(target->currentState(), "in cover");
  runTo(13.1);
  EXPECT_EQ(target->currentState(), "death");
  EXPECT_FLOAT_EQ(terrorist->getFloat("Speed"), 8.5f) << "still firing";
  runTo(16.05);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runTo(16.3);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(UserInterface::instance->failCause(), FailCause::PoliceKilled);
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
