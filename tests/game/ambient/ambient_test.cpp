// The walk driver and the blood overlay.
#include <gtest/gtest.h>

#include "game/ambient/disable_blood.hpp"
#include "game/ambient/move_animator.hpp"
#include "game/hud/user_interface.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/image.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {
namespace {

// Gives each test its own world with the animation system installed. The flags the tests set are
// static members that outlive that world, so the destructor resets them to keep one test from
// affecting the next.
class AmbientTest : public ::testing::Test {
 protected:
  AmbientTest() { AnimationSystem::install(world); }
  ~AmbientTest() override { Registry::get().resetStatics(); }
  void run(int frames) {
    // The fixed step lets the tests count time in frames: 30 frames are half a second.
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  World world;
};

TEST_F(AmbientTest, WalkerFeedsSpeedUntilTheDecisiveMoment) {
  Gun::enemyDeathConform = true;  // left over from the previous level
  UserInterface::CautionBool = true;
  ContentLibrary lib("/nonexistent");
  auto roots = lib.loadSceneText(world, "Walk.json", R"({"objects": [
    {"name": "Route", "components": [{"type": "WaypointPath", "points": [[0, 0, 0], [0, 0, 50]]}]},
    {"name": "Walker", "components": [{"type": "Animator"}, {"type": "PathMover", "path": {"ref": "Route"},
       "speed": 1.5, "startOnAwake": true}, {"type": "MoveAnimator"}]}]})");
  auto* animator = roots[1]->getComponent<Animator>();
  auto* mover = roots[1]->getComponent<PathMover>();
  run(2);
  EXPECT_FALSE(Gun::enemyDeathConform);  // cleared when the walker started
  EXPECT_FALSE(UserInterface::CautionBool);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1.5f);
  mover->pause(0);
  run(1);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0);
  mover->resume();
  run(1);
  // From here the walker must leave Speed alone. If it still fed the mover's speed, the 3.1 would
  // be overwritten during the five frames after the stop.
  Gun::enemyDeathConform = true;
  animator->setFloat("Speed", 3.1f);  // death, set by a hit receiver
  mover->stop();
  run(5);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 3.1f);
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
  // The image was still on 31 frames after the first hit. Being off 31 frames after the second
  // shows that this hit did not restart the flash.
  run(31);
  EXPECT_FALSE(image.enabled());
  EXPECT_TRUE(DisableBlood::blood2);
  // The second hit was used up as well, so it leaves no flash waiting.
  EXPECT_FALSE(DisableBlood::blood);
}

}  // namespace
}  // namespace sniper
