// The road outside the prison with the shipped content, headless and stepped frame by frame in manual fire mode:
// the three prisoners run about the street in front of the gate and never leave it; played by the bot, the first
// two kills ride no bullet and leave the decisive flag clear, and only the third shot, at a score of 2000, is the
// decisive one, whose bullet camera gives the time back and completes the level.
#include <gtest/gtest.h>

#include <sstream>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/enemy.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/gun.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;
const char* const kPrisoners[] = {"Prisoner 1", "Prisoner 2", "Prisoner 3"};

TEST(Level12PrisonersTest, TheyKeepToTheStreetAndOnlyTheThirdKillIsDecisive) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.open("Level12", err, [](World& w) {
    w.prefs().setInt(saved::kNewLevels, 12);
    w.prefs().setInt(saved::kFireModeDefault, saved::kManualFireMode);
  })) << err.str();
  World& world = *level.world;
  auto riding = [&] { return world.findWithTag("myActionCam") != nullptr; };
  // Every frame: each prisoner still inside the open street in front of the gate.
  auto inStreet = [&] {
    for (const char* name : kPrisoners) {
      const Vec3 p = world.find(name)->transform().position();
      if (p.x < -38.01f || p.x > 38.01f || p.z < 40.99f || p.z > 59.51f) {
        ADD_FAILURE() << name << " left the street at " << p.x << ", " << p.z;
        return false;
      }
    }
    return true;
  };
  auto step = [&] {
    world.step(kFrame);
    return inStreet();
  };
  auto runUntil = [&](double seconds, auto done) {
    const double until = world.time().realtimeSinceStartup + seconds;
    while (!done() && world.time().realtimeSinceStartup < until) {
      if (!step()) return false;
    }
    return done();
  };
  for (const char* name : kPrisoners) {
    const Enemy* runner = world.find(name)->getComponent<Enemy>();
    ASSERT_NE(runner, nullptr) << name;
    EXPECT_EQ(runner->areaMin, Vec2(-38, 41)) << name;
    EXPECT_EQ(runner->areaMax, Vec2(38, 59)) << name;
  }
  // Half a minute of running first (the briefing, then play), then the bot takes them in the order it finds them.
  ASSERT_TRUE(runUntil(60, [&] { return world.time().time >= 30; }));
  ASSERT_TRUE(Automation::get().autoplay(world, true));
  int kills = 0;
  bool rode = false;
  while (!UserInterface::levelCompBool && world.time().realtimeSinceStartup < 300) {
    ASSERT_TRUE(step());
    ASSERT_FALSE(UserInterface::levelFailBool);
    int dead = 0;
    for (const char* name : kPrisoners) dead += world.find(name)->getComponent<Hit_Body>()->isEnemyDead ? 1 : 0;
    if (dead > kills) {
      kills = dead;
      EXPECT_EQ(UserInterface::score, 1000 * kills);
    }
    // Before the third kill's shot the decisive flag stays clear and no round is ridden.
    if (UserInterface::score < 2000) {
      ASSERT_FALSE(Gun::enemyDeathConform) << "at score " << UserInterface::score;
      ASSERT_FALSE(riding()) << "at score " << UserInterface::score;
    }
    rode |= riding();
  }
  EXPECT_TRUE(rode) << "the third kill rides the bullet";
  ASSERT_TRUE(runUntil(200, [&] { return !riding() && world.time().timeScale >= 0.999f; }));
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_EQ(UserInterface::score, 3000);
  EXPECT_FALSE(UserInterface::levelFailBool);
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
