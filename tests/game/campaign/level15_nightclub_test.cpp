// Campaign level 15 with the shipped nightclub street, headless and stepped frame by frame: the leader steps out of
// the club about 5 s in between his guards, and from the roof no guard or anything else stands between the rifle and
// his head on his walk; he reaches the rear door of his car about 24 s in, and the level fails a tenth of a second
// later. Shot on the pavement, he falls, his guards stop where they stand and the level is won; a guard's kill scores
// nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/chk_villianend.hpp"
#include "platform/core/engine.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/physics/physics_components.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kClubFront = 35;  // z of the club's front wall

class Level15NightclubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::get().resetStatics();
    std::ostringstream err;
    ASSERT_TRUE(level.openAsLevel("Level15", 15, err)) << err.str();
    world = level.world.get();
    leader = world->find("Mafia Leader");
    ahead = world->find("Guard Ahead");
    behind = world->find("Guard Behind");
    ASSERT_TRUE(leader && ahead && behind);
  }
  void TearDown() override {
    level.close();
    Registry::get().resetStatics();
  }
  double now() const { return world->time().time; }
  void runTo(double t) {
    while (now() < t && !UserInterface::levelFailBool && !UserInterface::levelCompBool) world->step(kFrame);
  }

  HeadlessLevel level;
  World* world = nullptr;
  GameObject* leader = nullptr;
  GameObject* ahead = nullptr;
  GameObject* behind = nullptr;
};

TEST_F(Level15NightclubTest, TheLeaderWalksInPlainSightToHisCarAndGetsAway) {
  runTo(4.5);
  EXPECT_GT(leader->transform().position().z, kClubFront) << "still inside the club";
  runTo(6);
  EXPECT_LT(leader->transform().position().z, kClubFront) << "out on the pavement";

  // Every second of his walk, the rifle's line to his head meets him first.
  const Vec3 eye = world->find("Player Spawn/Player/Main Camera")->transform().position();
  GameObject* head = world->find("Mafia Leader/Hips/Spine/Head");
  ASSERT_NE(head, nullptr);
  for (double t = 6.5; t < 22; t += 1) {
    runTo(t);
    const Vec3 to = head->transform().position() + Vec3(0, 0.13f, 0);
    auto hit = Physics::raycast(*world, eye, glm::normalize(to - eye), glm::length(to - eye) + 1);
    ASSERT_TRUE(hit) << "at " << t << " s";
    EXPECT_EQ(&hit->gameObject()->transform().root().gameObject(), leader)
        << "at " << t << " s the line meets " << hit->gameObject()->path();
  }

  while (!Chk_Villianend::touchbody && now() < 40) world->step(kFrame);
  ASSERT_TRUE(Chk_Villianend::touchbody);
  const double reached = now();
  EXPECT_NEAR(reached, 24, 0.8);
  runTo(reached + 0.05);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runTo(reached + 0.4);
  EXPECT_TRUE(UserInterface::levelFailBool);
}

TEST_F(Level15NightclubTest, HisDeathStopsTheGuardsAndWinsTheLevel) {
  runTo(9);
  behind->getComponent<Hit_Body>()->HeadShotFun();
  world->step(kFrame);
  EXPECT_EQ(UserInterface::score, 0) << "a guard's kill scores nothing";
  EXPECT_TRUE(ahead->getComponent<PathMover>()->isMoving()) << "the leader lives: his other guard walks on";

  runTo(12);
  leader->getComponent<Hit_Body>()->BodyShotFun();
  world->step(kFrame);
  EXPECT_EQ(UserInterface::score, 1000);
  const Vec3 stood = ahead->transform().position();
  runTo(16);
  EXPECT_FALSE(ahead->getComponent<PathMover>()->isMoving());
  EXPECT_LT(glm::distance(ahead->transform().position(), stood), 0.05f) << "he stays where he stood";
  EXPECT_FALSE(Chk_Villianend::touchbody);
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_FALSE(UserInterface::levelFailBool);
}

}  // namespace
}  // namespace sniper::test
