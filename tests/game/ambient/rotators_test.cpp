// The turning props: how far each one turns in three seconds of real time at full speed, in the 0.01 slow motion of
// the bullet camera, and while the level is paused; the tyre rotator's own rules; and the showcase's backdrop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/ambient/fan_rotate.hpp"
#include "game/ambient/heli_fan.hpp"
#include "game/ambient/new_behaviour_script.hpp"
#include "game/ambient/rotate1.hpp"
#include "game/ambient/rotate_firebase.hpp"
#include "game/ambient/rotateblade.hpp"
#include "game/ambient/rotatebullet.hpp"
#include "game/ambient/tyrerotation.hpp"
#include "game/hud/user_interface.hpp"
#include "platform/core/engine.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 180;  // three seconds of real time; the physics step is 0.02 s of game time

// The signed angle, in degrees, that turned `before` into `after` about the object's own `axis`.
float turnedAbout(Quat before, Quat after, Vec3 axis) {
  const Quat d = glm::inverse(before) * after;
  float degrees = 2 * std::atan2(glm::dot(Vec3(d.x, d.y, d.z), axis), d.w) * kRad2Deg;
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

// Total turn of `o` about `axis` over `frames` frames, summed frame by frame so several turns add up.
float turnOver(World& world, const GameObject& o, Vec3 axis, int frames) {
  float total = 0;
  for (int i = 0; i < frames; ++i) {
    const Quat before = o.transform().localRotation();
    world.step(kFrame);
    total += turnedAbout(before, o.transform().localRotation(), axis);
  }
  return total;
}

class RotatorTest : public ::testing::Test {
 protected:
  ~RotatorTest() override { Registry::get().resetStatics(); }
};

struct RotatorCase {
  const char* name;
  // Adds the rotator and returns the object it turns.
  std::function<GameObject&(World&)> make;
  Vec3 axis;
  float atFullSpeed;   // degrees in kFrames frames at time scale 1
  float inSlowMotion;  // at time scale 0.01
  float whilePaused;   // at time scale 0 with the level paused
};

template <class T>
GameObject& turning(World& w) {
  GameObject& o = w.createObject("Prop");
  o.addComponent<T>();
  return o;
}

GameObject& turntable(World& w) {
  GameObject& model = w.createObject("Rifle");
  w.createObject("Showcase").addComponent<NewBehaviourScript>().gun1 = &model;
  return model;
}

TEST_F(RotatorTest, EachRotatorKeepsItsOwnTimeBase) {
  const RotatorCase cases[] = {
      // Per second of game time in the physics step: 1 step of 0.02 s falls in 0.03 s of slowed game time.
      {"HeliFan", turning<HeliFan>, {0, 0, 1}, 1050, 7, 0},
      // Per second of game time after the updates.
      {"FanRotate", turning<FanRotate>, {0, 1, 0}, 900, 9, 0},
      {"NewBehaviourScript", turntable, {0, 1, 0}, 75, 0.75f, 0},
      // Per frame, whatever the time scale.
      {"rotateblade", turning<rotateblade>, {0, 1, 0}, 3600, 3600, 3600},
      {"Rotate1", turning<Rotate1>, {0, 0, 1}, -360, -360, -360},
      // Per frame, but still while the level is paused.
      {"RotateFirebase", turning<RotateFirebase>, {1, 0, 0}, 900, 900, 0},
      {"rotatebullet", turning<rotatebullet>, {0, 0, 1}, 1800, 1800, 0},
  };
  for (const RotatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    struct Phase {
      float timeScale;
      bool paused;
      float expected;
    };
    for (const Phase& phase :
         {Phase{1, false, c.atFullSpeed}, Phase{0.01f, false, c.inSlowMotion}, Phase{0, true, c.whilePaused}}) {
      SCOPED_TRACE(phase.timeScale);
      World fresh;
      GameObject& o = c.make(fresh);
      fresh.setTimeScale(phase.timeScale);
      UserInterface::pauseBool = phase.paused;
      fresh.step(kFrame);  // starts the components
      EXPECT_NEAR(turnOver(fresh, o, c.axis, kFrames), phase.expected, 0.05f + std::abs(phase.expected) * 1e-3f);
      UserInterface::pauseBool = false;
    }
  }
}

TEST_F(RotatorTest, ShowcasePaintsItsBackdropOverTheWholeScreen) {
  World world;
  GuiSystem& gui = GuiSystem::install(world);
  world.setScreenSize(1280, 720);
  auto& showcase = world.createObject("Showcase").addComponent<NewBehaviourScript>();
  world.step(kFrame);
  EXPECT_TRUE(gui.batch().empty()) << "no backdrop, nothing painted";
  showcase.textureBG = render::proceduralTexture("soft_spot");
  world.step(kFrame);
  ASSERT_EQ(gui.batch().commands().size(), 1u);
  EXPECT_EQ(gui.batch().commands()[0].texture, showcase.textureBG);
  Vec2 low(1e9f), high(-1e9f);
  for (const auto& v : gui.batch().vertices()) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  EXPECT_EQ(low, Vec2(0, 0));
  EXPECT_EQ(high, Vec2(1280, 720));
}

GameObject& wheel(World& w, const char* tag) {
  GameObject& o = w.createObject(std::string(tag) + " Wheel");
  o.setTag(tag);
  return o;
}

TEST_F(RotatorTest, TyresRollOnlyAtFullSpeedAndOnlyThoseFoundAtStart) {
  World world;
  GameObject& right = wheel(world, "RightTyre");
  GameObject& left = wheel(world, "LeftTyre");
  GameObject& hubcap = wheel(world, "Tyre");  // the menu's tag, not this rotator's
  world.createObject("Traffic").addComponent<tyrerotation>();
  world.step(kFrame);
  GameObject& late = wheel(world, "RightTyre");

  // 150 physics steps in three seconds.
  EXPECT_NEAR(turnOver(world, right, {1, 0, 0}, kFrames), -3000, 1);
  for (GameObject* o : {&right, &left, &hubcap, &late}) o->transform().setLocalRotation(Quat(1, 0, 0, 0));
  EXPECT_NEAR(turnOver(world, left, {1, 0, 0}, kFrames), 1800, 1);
  EXPECT_EQ(late.transform().localRotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(hubcap.transform().localRotation(), Quat(1, 0, 0, 0));

  for (float slow : {0.5f, 0.01f, 0.0f}) {
    SCOPED_TRACE(slow);
    world.setTimeScale(slow);
    EXPECT_EQ(turnOver(world, right, {1, 0, 0}, kFrames), 0);
  }
  world.setTimeScale(1);
  world.destroy(&left);                                           // a wheel blown off with its car
  EXPECT_NEAR(turnOver(world, right, {1, 0, 0}, 60), -1000, 20);  // 50 steps, give or take one
}

}  // namespace
}  // namespace sniper
