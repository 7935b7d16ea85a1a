// Campaign level 19's killer in the city park with the shipped content, headless and stepped frame by frame: left
// alone he walks down to the playground, turns on the father within five metres of him and shoots him half a
// minute in, which switches the player off and loses the level; shot down on his way, he never gets there and the
// level is won with the father alive.
#include <gtest/gtest.h>

#include <sstream>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/civilian_killr.hpp"
#include "platform/core/engine.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

class Level19ParkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::get().resetStatics();
    std::ostringstream err;
    ASSERT_TRUE(level.openAsLevel("Level19", 19, err)) << err.str();
    world = level.world.get();
    killer = world->find("enemyTransform1");
    father = world->find("TargetMaleCivilian");
    killers = world->findObjectOfType<CivilianKillr>();
    ASSERT_TRUE(killer && father && killers);
  }
  void TearDown() override {
    level.close();
    Registry::get().resetStatics();
  }
  void runUntil(float seconds) {
    while (world->time().time < seconds && !UserInterface::levelFailBool) world->step(kFrame);
  }

  HeadlessLevel level;
  World* world = nullptr;
  GameObject* killer = nullptr;
  GameObject* father = nullptr;
  CivilianKillr* killers = nullptr;
};

TEST_F(Level19ParkTest, LeftAloneTheKillerShootsTheFatherHalfAMinuteInAndThePlayerIsSwitchedOff) {
  const Vec3 eye = world->find("Player Spawn")->transform().position();
  world->step(kFrame);  // the walker sets him on his route's first point
  float nearest = 1e9f, inPositionAt = -1;
  while (!UserInterface::levelFailBool && world->time().time < 40) {
    nearest = std::min(nearest, glm::distance(eye, killer->transform().position()));
    if (inPositionAt < 0 && killers->enemyAttack1) inPositionAt = static_cast<float>(world->time().time);
    world->step(kFrame);
  }
  ASSERT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(UserInterface::instance->failCause(), FailCause::CivilianKilled);
  const float failedAt = static_cast<float>(world->time().time);
  EXPECT_GT(failedAt, 29.5f) << "the briefing's 1.5 s and some 28 s of play";
  EXPECT_LT(failedAt, 30.5f);
  EXPECT_GT(inPositionAt, 25) << "he turns on the father only at the end of his walk";
  EXPECT_LT(glm::distance(killer->transform().position(), father->transform().position()), 5);
  EXPECT_TRUE(father->getComponent<Hit_Body>()->isEnemyDead);
  EXPECT_EQ(world->find("Player"), nullptr);
  EXPECT_GT(nearest, 60) << "never so near the roof that a decisive shot's bullet camera drags on";
}

TEST_F(Level19ParkTest, TheKillerShotDownOnHisWaySparesTheFatherAndWinsTheLevel) {
  runUntil(20);
  killer->getComponent<Hit_Body>()->HeadShotFun();
  runUntil(40);
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_FALSE(killers->civiliandeathBool);
  EXPECT_FALSE(father->getComponent<Hit_Body>()->isEnemyDead);
  EXPECT_NE(world->find("Player"), nullptr);
}

}  // namespace
}  // namespace sniper::test
