// The lorry depot with the shipped content, headless and stepped frame by frame in manual fire mode: the first of the
// two hostage takers shot is an ordinary kill that rides no bullet, and only the second shot is the decisive one,
// whose bullet camera gives the time back and completes the level. The first shot's alarm sends the hostage running.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level10ShippedTest, OnlyTheSecondKillIsDecisiveAndRidesTheBullet) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.open("Level10", err, [](World& w) {
    w.prefs().setInt(saved::kNewLevels, 11);
    w.prefs().setInt(saved::kFireModeDefault, saved::kManualFireMode);
  })) << err.str();
  World& world = *level.world;
  auto riding = [&] { return world.findWithTag("myActionCam") != nullptr; };
  auto runUntil = [&](double seconds, auto done) {
    const double until = world.time().realtimeSinceStartup + seconds;
    while (!done() && world.time().realtimeSinceStartup < until) world.step(kFrame);
    return done();
  };
  // Aims at `who`'s head for a second and a half (the view settles, the rifle is ready), then fires.
  auto shootAt = [&](const std::string& who) {
    GameObject* head = world.find(who + "/Hips/Spine/Head");
    ASSERT_NE(head, nullptr) << who << " is out";
    for (int i = 0; i < 90; ++i) {
      ASSERT_TRUE(Automation::get().aim(world, *head));
      world.step(kFrame);
    }
    world.find("Player Spawn/Player")->getComponent<FPSInputController>()->ShootbtnClick();
  };

  ASSERT_TRUE(runUntil(30, [&] { return world.time().time >= 9.2; })) << "both takers are out";
  GameObject* hostage = world.find("Hostage");
  ASSERT_NE(hostage, nullptr);
  const Vec3 held = hostage->transform().position();  // until the first shot
  shootAt("EnemyOne");
  EXPECT_FALSE(Gun::enemyDeathConform) << "the first kill is not the decisive one";
  EXPECT_FALSE(riding());
  ASSERT_TRUE(runUntil(5, [] { return UserInterface::score == 1000; })) << "the first round took him";
  EXPECT_TRUE(world.find("EnemyOne")->getComponent<Hit_Body>()->isEnemyDead);
  EXPECT_FALSE(riding()) << "an ordinary kill rides no bullet";

  shootAt("EnemyTwo");
  EXPECT_TRUE(Gun::enemyDeathConform) << "the second shot is the decisive one";
  EXPECT_TRUE(riding());
  ASSERT_TRUE(runUntil(200, [&] { return UserInterface::levelCompBool && !riding(); })) << "the level is won";
  EXPECT_EQ(UserInterface::score, 2000);
  EXPECT_FLOAT_EQ(world.time().timeScale, 1) << "the bullet camera gave the time back";
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_LT(hostage->transform().position().x, held.x - 3) << "the alarm sent her running west along the dock";
  EXPECT_FALSE(hostage->getComponent<Hit_Body>()->isEnemyDead);
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
