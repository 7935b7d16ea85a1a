// The walk driver and the blood overlay.
#include <gtest/gtest.h>

#include <vector>

#include "game/ambient/disable_blood.hpp"
#include "game/ambient/move_animator.hpp"
#include "game/hud/user_interface.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/image.hpp"
#include "platform/motion/nav_agent.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {
namespace {

// Steps small worlds at 60 frames a second and reads what the two components leave behind. The
// walker tests move a character by a path, by navigation, by hand or not at all, and check the
// "Speed" and "Direction" that MoveAnimator gives the animator. The overlay tests raise
// DisableBlood::blood and watch the image go on and off. The flags are static and shared by all
// worlds, so the fixture resets them after a test, and the tests that loop over several worlds
// also reset them after each pass.
class AmbientTest : public ::testing::Test {
 protected:
  AmbientTest() { AnimationSystem::install(world); }
  ~AmbientTest() override { Registry::get().resetStatics(); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  World world;
};

TEST_F(AmbientTest, WalkerFeedsSpeedUntilTheDecisiveMoment) {
  Gun::enemyDeathConform = true;  // left over from the previous level
  UserInterface::CautionBool = true;
  // The scene text is complete and names no prefab, so the library needs no content folder.
  ContentLibrary lib("/nonexistent");
  auto roots = lib.loadSceneText(world, "Walk.json", R"({"objects": [
    {"name": "Route", "components": [{"type": "WaypointPath", "points": [[0, 0, 0], [0, 0, 50]]}]},
    {"name": "Walker", "components": [{"type": "Animator"}, {"type": "PathMover", "path": {"ref": "Route"},
       "speed": 1.5, "startOnAwake": true}, {"type": "MoveAnimator"}]}]})");
  auto* animator = roots[1]->getComponent<Animator>();
  auto* mover = roots[1]->getComponent<PathMover>();
  // Were the two flags still up, the walker would count as frozen from the start and "Speed" would
  // not reach 1.5.
  run(2);
  EXPECT_FALSE(Gun::enemyDeathConform);  // cleared when the walker started
  EXPECT_FALSE(UserInterface::CautionBool);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1.5f);
  mover->pause(0);
  // One frame brings the exact 0, so "Speed" is written without damping, unlike "Direction".
  run(1);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0);
  mover->resume();
  run(1);
  // Raised before the mover stops. Were the driver still feeding, the stopped mover's 0 would
  // overwrite the 3.1, as the pause did above.
  Gun::enemyDeathConform = true;
  animator->setFloat("Speed", 3.1f);  // death, set by a hit receiver
  mover->stop();
  run(5);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 3.1f);
}

TEST_F(AmbientTest, BothDecisiveMomentsFreezeSpeedAndDirection) {
  for (bool* flag : {&Gun::enemyDeathConform, &UserInterface::CautionBool}) {
    SCOPED_TRACE(flag == &Gun::enemyDeathConform ? "decisive shot" : "alarm");
    World w;
    AnimationSystem::install(w);
    ContentLibrary lib("/nonexistent");
    // A route that turns right at its second point.
    auto roots = lib.loadSceneText(w, "Turn.json", R"({"objects": [
      {"name": "Route", "components": [{"type": "WaypointPath", "points": [[0, 0, 0], [0, 0, 1], [30, 0, 1]]}]},
      {"name": "Walker", "components": [{"type": "Animator"}, {"type": "PathMover", "path": {"ref": "Route"},
         "speed": 1.2, "startOnAwake": true}, {"type": "MoveAnimator"}]}]})");
    auto* animator = roots[1]->getComponent<Animator>();
    // The first leg is 1 m, which at 1.2 m/s takes about 50 frames, so 60 are enough to reach the
    // corner. The loop ends at the first sign of the turn, while "Direction" is still changing; a
    // driver that went on feeding would move it away from this value.
    for (int i = 0; i < 60 && animator->getFloat("Direction") == 0; ++i) w.step(1.0f / 60);
    const float turning = animator->getFloat("Direction");
    EXPECT_GT(turning, 0) << "a turn to the right";
    *flag = true;
    roots[1]->getComponent<PathMover>()->stop();
    for (int i = 0; i < 30; ++i) w.step(1.0f / 60);
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1.2f);
    EXPECT_FLOAT_EQ(animator->getFloat("Direction"), turning);
    Registry::get().resetStatics();
  }
}

TEST_F(AmbientTest, HeadingAcrossNorthGivesOneLargeUnwrappedTurn) {
  auto& walker = world.createObject("Walker");
  auto* animator = &walker.addComponent<Animator>();
  // The mover has no path: the test turns the walker by hand.
  walker.addComponent<PathMover>();
  auto& driver = walker.addComponent<MoveAnimator>();
  walker.transform().setEulerAngles({0, 359, 0});
  run(1);  // from lastRotY 0 to 359: a large turn already, which fades
  // A second without turning lets the damped "Direction" fade, so the next reading comes from the
  // new turn.
  run(60);
  EXPECT_NEAR(driver.lastRotY, 359, 1e-3f);
  walker.transform().setEulerAngles({0, 1, 0});  // two degrees to the right, across 0
  run(1);
  // The raw difference is -358, or -3580 after the factor, and one frame of damping lets part of
  // it through. A wrapped turn would be +2, giving at most 20.
  EXPECT_LT(animator->getFloat("Direction"), -300) << "(1 - 359) x 10, damped over one frame";
  EXPECT_NEAR(driver.lastRotY, 1, 1e-3f);
}

TEST_F(AmbientTest, NavigatingWalkerFeedsItsVelocityAndTheSideItWantsToGo) {
  auto& walker = world.createObject("Walker");
  auto* animator = &walker.addComponent<Animator>();
  auto& agent = walker.addComponent<NavAgent>();
  agent.speed = 2;
  agent.updateRotation = false;  // keeps facing +z while it walks to its right
  walker.addComponent<MoveAnimator>();
  agent.setDestination({20, 0, 0});
  // Long enough for speed and angle to settle, yet at 2 m/s the walker covers at most 2 of the 20
  // m and is not near arriving.
  run(60);
  EXPECT_NEAR(animator->getFloat("Speed"), 2, 0.05f);
  EXPECT_GT(animator->getFloat("Direction"), 80) << "90 degrees to the right, damped";
}

TEST_F(AmbientTest, CharacterNothingMovesKeepsTheSpeedItsScriptSet) {
  auto& hostage = world.createObject("Hostage");
  auto& animator = hostage.addComponent<Animator>();
  hostage.addComponent<MoveAnimator>();
  // Lets the driver start first, so the value set next is tested against its running updates
  // alone.
  run(1);
  animator.setFloat("Speed", 5.5f);  // kneeling, set by the execution script
  run(10);
  EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 5.5f);
}

TEST_F(AmbientTest, BloodOverlayFlashesOnceForAStreamOfHits) {
  auto& overlay = world.createObject("Blood");
  auto& image = overlay.addComponent<Image>();
  image.setEnabled(false);
  overlay.addComponent<DisableBlood>();
  DisableBlood::blood = true;
  run(1);
  EXPECT_FALSE(DisableBlood::blood2);
  run(30);  // 0.5 s after the hit
  EXPECT_TRUE(image.enabled());
  DisableBlood::blood = true;  // absorbed: a flash is showing
  // Now 62 frames after the first hit but only 31 after the second: had the second restarted the
  // flash, the image would still be on.
  run(31);
  EXPECT_FALSE(image.enabled());
  EXPECT_TRUE(DisableBlood::blood2);
  EXPECT_FALSE(DisableBlood::blood);
}

TEST_F(AmbientTest, HitsCloserThanAFlashGiveOneFlash) {
  struct Case {
    std::vector<float> hits;  // seconds
    int flashes;
  };
  // The second hits fall on frames 12, 54 and 72. A flash lasts about 60 frames, so only the last
  // one finds the overlay free again.
  for (const Case& c : {Case{{0, 0.2f}, 1}, Case{{0, 0.9f}, 1}, Case{{0, 1.2f}, 2}}) {
    SCOPED_TRACE(c.hits.back());
    World w;
    auto& overlay = w.createObject("Blood");
    auto& image = overlay.addComponent<Image>();
    image.setEnabled(false);
    overlay.addComponent<DisableBlood>();
    int flashes = 0;
    bool shown = false;
    for (int frame = 0; frame < 180; ++frame) {
      for (float at : c.hits) {
        // Raised before the step, so that the same frame already sees the hit.
        if (frame == static_cast<int>(at * 60)) DisableBlood::blood = true;
      }
      w.step(1.0f / 60);
      // Counts changes from off to on, so a flash that stays up over several frames counts once.
      if (image.enabled() && !shown) ++flashes;
      shown = image.enabled();
    }
    EXPECT_EQ(flashes, c.flashes);
    Registry::get().resetStatics();
  }
}

}  // namespace
}  // namespace sniper
