// The aiming aid and the autoplay bot: the real rig turns, the bot fires only on the chosen target.
#include <gtest/gtest.h>

#include "game/weapon/autoplay_bot.hpp"
#include "platform/core/automation.hpp"
#include "rig_fixture.hpp"

namespace sniper::test {
namespace {

class AutoplayTest : public RigTest {
 protected:
  Vec3 camForward() { return world->find("Rig/Cam")->transform().forward(); }
};

TEST_F(AutoplayTest, AimTurnsTheRigToLookAtTheObject) {
  build();
  auto& spot = world->createObject("Spot");
  spot.transform().setPosition({30, 1.7f + 30, 30});  // right, up and ahead
  ASSERT_TRUE(Automation::get().aim(*world, spot));
  run(60);
  const Vec3 want = glm::normalize(spot.transform().position() - world->find("Rig/Cam")->transform().position());
  EXPECT_GT(glm::dot(camForward(), want), 0.999f);
}

TEST_F(AutoplayTest, BotShootsTheHeadAndNeverACivilianInFront) {
  build("Enemy");
  manual();
  auto& head = world->createObject("Head", target);
  head.setTag("Head");
  head.transform().setLocalPosition({0, 0.8f, 0});
  head.addComponent<BoxCollider>().size = Vec3(0.3f);
  // A civilian stands in the line of fire.
  auto& civ = world->createObject("Civilian");
  civ.setTag("Civilian");
  civ.transform().setPosition({0, 2.5f, 10});
  civ.addComponent<BoxCollider>().size = Vec3(1.5f);
  ASSERT_TRUE(Automation::get().autoplay(*world, true));
  run(120);
  EXPECT_EQ(bullets(), 0);
  civ.setActive(false);
  run(60);
  EXPECT_GE(bullets(), 1);
  AutoplayBot::playsEveryLevel = false;
}

// A rifle still switched off (the rifles come on a second after the rig) or still coming up after a switch: the bot
// holds its fire until it is raised.
TEST_F(AutoplayTest, BotFiresOnlyWithItsRifleRaised) {
  build("Head");
  manual();
  ASSERT_TRUE(Automation::get().autoplay(*world, true));
  gun->setEnabled(false);
  run(60);
  EXPECT_EQ(bullets(), 0) << "the rifle is switched off";
  gun->setEnabled(true);
  gun->SetActive(true);  // lowered, as a rifle switch leaves it
  run(3);
  EXPECT_EQ(bullets(), 0) << "the rifle is still coming up";
  EXPECT_FALSE(gun->raised());
  run(60);
  EXPECT_TRUE(gun->raised());
  EXPECT_GE(bullets(), 1);
  AutoplayBot::playsEveryLevel = false;
}

// A target stepping out from behind a post is not taken on the first frame the aim ray grazes past the post: the
// bot fires once its aim has rested on the target a quarter of a second.
TEST_F(AutoplayTest, BotFiresOnceItsAimHasRestedOnTheTarget) {
  build("Untagged");
  manual();
  auto& cover = world->createObject("Post");
  cover.transform().setPosition({0, 2, 10});
  cover.setActive(false);
  cover.addComponent<BoxCollider>().size = Vec3(3);
  cover.setActive(true);
  target->setTag("Head");
  ASSERT_TRUE(Automation::get().autoplay(*world, true));
  run(60);
  ASSERT_EQ(bullets(), 0) << "the target is behind the post";
  cover.setActive(false);
  const double out = world->time().time;
  for (int i = 0; i < 120 && bullets() == 0; ++i) run(1);
  ASSERT_GE(bullets(), 1);
  EXPECT_GE(world->time().time - out, 0.25 - 1e-4);
  AutoplayBot::playsEveryLevel = false;
}

}  // namespace
}  // namespace sniper::test
