// The action camera: its time-scale controller in real time, the takeover of the view and its restore, placement in
// front of walls, what each preset does with a bullet's flight, and the scenes that set the camera up late.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bulletcam_fixture.hpp"
#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_preset.hpp"
#include "game/hud/user_interface.hpp"

namespace sniper::test {
namespace {

// Time-scale controller -------------------------------------------------------------------------------------------

TEST_F(BulletCamTest, SlowmotionNowHoldsItsScaleThenEasesBackHalvingTheDistanceEachFrame) {
  fresh("NewActionCamera");
  // Real time is the yardstick here: at a scale of 0.015 the 50 s hold is only 0.75 s of game
  // time.
  const double called = realTime();
  cam->SlowmotionNow(0.015f, 50);
  EXPECT_FLOAT_EQ(timeScale(), 0.015f) << "at once";
  std::vector<float> scales;
  double firstRise = 0;
  // Frames in the hold are stepped through without being recorded; only the first three scales
  // above it are kept. firstRise is set by the first of them.
  while (scales.size() < 3) {
    step(1);
    EXPECT_NEAR(world->time().fixedDeltaTime, AS_ActionCamera::initialFixedTimeStep * timeScale(), 1e-7f)
        << "the physics step follows the time scale";
    if (timeScale() > 0.015f + 1e-6f) {
      if (scales.empty()) firstRise = realTime() - called;
      scales.push_back(timeScale());
    }
    ASSERT_LT(realTime() - called, 52) << "it never came back";
  }
  EXPECT_NEAR(firstRise, 50, 2.5 * kFrame) << "50 s of real time, not of game time";
  // Each frame covers half of what is left to 1: 0.015 + 0.985 / 2 = 0.5075, then 0.5075 + 0.4925
  // / 2 = 0.75375, and so on.
  EXPECT_NEAR(scales[0], 0.5075f, 1e-5f);
  EXPECT_NEAR(scales[1], 0.75375f, 1e-5f);
  EXPECT_NEAR(scales[2], 0.876875f, 1e-5f);
}

TEST_F(BulletCamTest, SlowmotionHalvesTheDistanceToItsScaleEveryFrame) {
  fresh("NewActionCamera");
  cam->Slowmotion(0.01f, 5.2f);
  EXPECT_FLOAT_EQ(timeScale(), 1) << "eased, not set";
  std::vector<float> scales;
  for (int i = 0; i < 3; ++i) {
    step(1);
    scales.push_back(timeScale());
  }
  // From 1 towards 0.01: (1 + 0.01) / 2 = 0.505, then (0.505 + 0.01) / 2 = 0.2575, then 0.13375.
  EXPECT_NEAR(scales[0], 0.505f, 1e-6f);
  EXPECT_NEAR(scales[1], 0.2575f, 1e-6f);
  EXPECT_NEAR(scales[2], 0.13375f, 1e-6f);
  // Together with the three frames above this stops just short of 5.2 s, so the slow motion is
  // near its end but still on.
  step(static_cast<int>(5.1f / kFrame));
  EXPECT_NEAR(timeScale(), 0.01f, 1e-4f) << "held until the 5.2 s run out";
  // Covers the rest of the hold and the way back: from 0.01 it takes 14 halvings to come within
  // 1e-4 of 1.
  step(20);
  EXPECT_NEAR(timeScale(), 1, 1e-4f);
}

TEST_F(BulletCamTest, WhilePausedTheControllerLeavesTheTimeScaleAlone) {
  fresh("NewActionCamera");
  cam->Slowmotion(0.1f, 5);
  UserInterface::pauseBool = true;
  // Pausing sets the scale to 0. A controller still at work would pull that towards 0.1, to 0.05
  // after one frame, and the paused game would creep on.
  world->setTimeScale(0);
  step(10);
  EXPECT_FLOAT_EQ(timeScale(), 0);
  UserInterface::pauseBool = false;
  world->setTimeScale(0.3f);
  step(1);
  // (0.3 + 0.1) / 2 = 0.2: the controller starts from the scale it finds, not from one it
  // remembers.
  EXPECT_FLOAT_EQ(timeScale(), 0.2f) << "in bullet time a scale set by other code is pulled to the target";
}

// The level's briefing slows time while its panel is up; with no bullet time of its own running the camera leaves
// that alone, and once its own slow motion has eased back to 1 it lets go again.
TEST_F(BulletCamTest, BetweenShotsTheTimeScaleBelongsToOtherCode) {
  fresh("NewActionCamera");
  // Were the camera driving time, one frame would already move this to 0.61, halfway to 1.
  world->setTimeScale(0.22f);
  step(30);
  EXPECT_FLOAT_EQ(timeScale(), 0.22f) << "no takeover, no slow motion: left alone";
  EXPECT_FALSE(cam->drivesTime());

  world->setTimeScale(1);
  cam->SlowmotionNow(0.05f, 1);
  cam->ActionBullet(1);
  EXPECT_TRUE(cam->drivesTime());
  world->setTimeScale(0.22f);
  step(1);
  // Halfway from 0.22 to the target: (0.22 + 0.05) / 2.
  EXPECT_FLOAT_EQ(timeScale(), 0.135f) << "its own bullet time pulls any other scale to the target";
  ASSERT_TRUE(stepUntil([&] { return !cam->drivesTime(); }, 3)) << "it lets go once time is back at 1";
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FLOAT_EQ(world->time().fixedDeltaTime, AS_ActionCamera::initialFixedTimeStep);
  // The same scale as at the start, now after a finished slow motion: the camera must not take
  // hold of it again.
  world->setTimeScale(0.22f);
  step(30);
  EXPECT_FLOAT_EQ(timeScale(), 0.22f);
}

// Takeover and restore --------------------------------------------------------------------------------------------

TEST_F(BulletCamTest, ATakeoverHoldsTheViewAgainstGameCodeAndGivesItBackWhenItRunsOut) {
  fresh("NewActionCamera");
  // The view changes hands inside the call: cameras and listeners are checked before a frame runs,
  // while the light follows in the next frame, here and at the end.
  cam->ActionBullet(1);
  EXPECT_TRUE(cam->InAction);
  EXPECT_TRUE(ownCamera()->enabled());
  EXPECT_TRUE(ownListener()->enabled());
  EXPECT_FALSE(aimCamera()->enabled() || weaponCamera()->enabled() || aimListener()->enabled());
  step(1);
  EXPECT_TRUE(spotLight()->enabled()) << "the light is on with the camera";

  aimCamera()->setEnabled(true);  // game code takes the view back...
  step(1);
  EXPECT_FALSE(aimCamera()->enabled()) << "...and loses it in the next frame";

  ASSERT_TRUE(stepUntil([&] { return !cam->InAction; }, 1.2f));
  EXPECT_TRUE(playerViewBack()) << "the states found at the takeover come back";
  EXPECT_FALSE(ownCamera()->enabled() || ownListener()->enabled());
  step(1);
  EXPECT_FALSE(spotLight()->enabled());
}

TEST_F(BulletCamTest, ACameraMadeDuringATakeoverLeavesEveryCameraAsItIs) {
  fresh("NewActionCamera");
  cam->ActionBullet(0.5f);
  // With one camera more than at the takeover, nothing is switched when it ends: the aim camera
  // stays off and the action camera stays on, though InAction is false.
  world->createObject("Event Camera").addComponent<Camera>();
  ASSERT_TRUE(stepUntil([&] { return !cam->InAction; }, 1));
  EXPECT_FALSE(aimCamera()->enabled());
  EXPECT_TRUE(ownCamera()->enabled()) << "the action camera keeps the view";
  cam->ClearTarget();  // harmless with nothing saved
  EXPECT_TRUE(ownCamera()->enabled());
}

TEST_F(BulletCamTest, AMissIntoAWallEndsTheTakeoverAtOnceAndTimeEasesBackInTheNextFrame) {
  fresh("NewActionCamera");
  // The target, made with a receiver, can start a takeover; the wall 15 m behind it has none and
  // only ends the flight.
  load(wallJson("Target", 30, true) + "," + wallJson("Wall", 45));
  fire();
  ASSERT_TRUE(stepUntil([&] { return cam->InAction; }, 1)) << "the target ahead starts the takeover";
  EXPECT_FLOAT_EQ(timeScale(), 0.015f);
  world->find("Target")->setActive(false);  // it steps out of the way
  // Time runs at 0.015 here, so the flight on to the wall takes much longer in real time, hence
  // the high limit.
  ASSERT_TRUE(stepUntil([&] { return world->findWithTag("Bullet") == nullptr; }, 20));
  EXPECT_FALSE(cam->InAction);
  EXPECT_TRUE(playerViewBack()) << "restored in the frame the wall ended the flight";
  EXPECT_FLOAT_EQ(cam->timeScaleTarget(), 1);
  const float before = timeScale();
  step(1);
  EXPECT_FLOAT_EQ(timeScale(), before + (1 - before) * 0.5f);
}

// Placement -------------------------------------------------------------------------------------------------------

TEST_F(BulletCamTest, AWallBetweenTheLookAtPointAndTheCameraPullsTheCameraOntoItsSurface) {
  struct Case {
    // The layer decides whether a wall counts: one on layer 0 stops the camera, one on layer 11 is
    // ignored.
    int wallLayer;
    float z;  // where the camera ends up
  } cases[] = {{0, -2.4f}, {11, -5}};
  for (const Case& c : cases) {
    fresh("NewActionCamera");
    load(wallJson("Wall", -2.5f, false, c.wallLayer));
    GameObject* target = marker(0);
    // The wanted position is 5 m along (0, 0, -1) from the marker, so z = -5. The wall at -2.5
    // lies between, and its near face at -2.4 is where the camera must stop.
    cam->CameraOffset = Vec3(0, 0, -1);
    cam->Length = 5;
    cam->ObjectLookAt = target;
    cam->ObjectFollowing = target;
    cam->ActionBullet(10);
    step(3);
    const Transform& t = cam->transform();
    EXPECT_NEAR(t.position().z, c.z, 1e-3f) << "wall on layer " << c.wallLayer;
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, 1)), 1, 1e-4f) << "still facing the look-at point";
  }
}

// A man 30 m down the line of fire: a torso and a head, each a hit receiver with its own collider.
const char* kManJson = R"({"name": "Man", "position": [0, 0, 30], "children": [
    {"name": "Torso", "position": [0, 1.2, 0], "components": [
      {"type": "BoxCollider", "size": [0.45, 0.6, 0.25]}, {"type": "AS_BulletHiter"}]},
    {"name": "Head", "position": [0, 1.62, 0], "components": [
      {"type": "SphereCollider", "radius": 0.14, "center": [0, 0.1, 0]}, {"type": "AS_BulletHiter"}]}]})";

// The point lies in the action camera's view cone, and far enough out that the view is not from inside the wound.
::testing::AssertionResult inView(const AS_ActionCamera& cam, Vec3 point) {
  const Transform& t = cam.transform();
  const Vec3 to = point - t.position();
  const float distance = glm::length(to);
  const float halfFov = cam.getComponent<Camera>()->fieldOfView * 0.5f;
  // Rounding can push the cosine just past 1, where acos gives NaN, so it is clamped first.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(to / distance, t.forward()), -1.0f, 1.0f)));
  if (distance > 0.4f && angle < halfFov) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "point " << distance << " m away, " << angle << " deg off the view's axis";
}

TEST_F(BulletCamTest, AfterTheHitTheCameraKeepsTheFallingBodyInView) {
  fresh("AP_BulletFollowPreset");
  load(kManJson);
  Transform& man = world->find("Man")->transform();
  const Transform& torso = world->find("Man/Torso")->transform();
  fire(Vec3(0, 1.2f, 0));
  ASSERT_TRUE(stepUntil([&] { return cam->HitTarget; }, 20)) << "the bullet reaches the man";
  // The camera must follow the part that was struck, not the man's root object.
  ASSERT_EQ(cam->ObjectFollowing.get(), &torso.gameObject());
  // The bullet is gone; the man folds down and forwards over a second of game time.
  for (int frame = 1; frame <= 40; ++frame) {
    // Forty frames move him 1.2 m down and 0.4 m forwards, which brings the torso's pivot from 1.2
    // m to ground level. The torso moves only through its parent, and the camera has to keep up
    // with that.
    man.setPosition(man.position() + Vec3(0, -0.03f, 0.01f));
    step(1);
    if (frame % 10 == 0) EXPECT_TRUE(inView(*cam, torso.position())) << "frame " << frame << " after the hit";
  }
}

TEST_F(BulletCamTest, TheBodyShownIsNoWallBetweenItAndTheCamera) {
  // The camera looks at the head from below and behind, through the man's own torso.
  fresh("NewActionCamera");
  load(kManJson);
  GameObject* head = world->find("Man/Head");
  // Only the direction of the offset counts: it is about 1.08 long, yet the camera ends up at
  // Length, 2 m from the head. The line from the head runs down through the torso's box, whose
  // collider would pull the camera in if it counted as a wall.
  cam->CameraOffset = Vec3(0, -1, -0.4f);
  cam->Length = 2;
  cam->ObjectLookAt = head;
  cam->ObjectFollowing = head;
  cam->ActionBullet(10);
  step(3);
  EXPECT_NEAR(glm::distance(cam->transform().position(), head->transform().position()), 2, 1e-3f);
  EXPECT_TRUE(inView(*cam, head->transform().position()));
}

TEST_F(BulletCamTest, DampingIsAFractionOfTheWayPerPhysicsStep) {
  fresh("NewActionCamera");
  cam->Damping = 0.25f;
  cam->SetPosition(Vec3(0, 0, -8), false);
  cam->ActionBullet(10);
  cam->cameraPosition = Vec3(0, 0, -4);  // nothing followed: the wanted position stays put
  // Called directly for exactly one physics step: a quarter of the 4 m from -8 to -4 gives -7.
  cam->fixedUpdate();
  EXPECT_NEAR(cam->transform().position().z, -7, 1e-4f);
}

// Presets ---------------------------------------------------------------------------------------------------------

enum class Who { None, Bullet, Target };

// The camera's state right after a preset callback. The followed and watched objects are given as
// roles, since each case makes its own bullet and target.
struct Outcome {
  bool inAction;
  float scale;  // global time scale right after the callback
  // The scale being eased to; it differs from scale where the preset eases instead of setting, as
  // NewActionCamera does on the hit: 0.015 now, 0.01 as target.
  float target;
  float takeover;  // TimeDuration, real seconds
  float slow;      // SlowTimeDuration, real seconds
  Who following;
  Who lookingAt;
};

// hit is the state after both callbacks on the same camera, so it includes what detected left
// behind.
struct PresetCase {
  const char* type;
  Outcome detected;
  Outcome hit;
};

TEST_F(BulletCamTest, EachPresetTurnsTheTargetAheadAndTheHitIntoItsCameraWork) {
  // AP_FastHit starts no takeover for a target ahead and leaves time at 1; its camera work begins
  // with the hit.
  const PresetCase cases[] = {
      {"AP_BulletFollowPreset",
       {true, 0.05f, 0.05f, 10, 1, Who::Bullet, Who::Bullet},
       {true, 0.05f, 0.05f, 5, 1, Who::Target, Who::Bullet}},
      {"AP_FastHit", {false, 1, 1, 2, 2, Who::None, Who::None}, {true, 0.2f, 0.2f, 3, 3, Who::None, Who::None}},
      {"AP_HitSlowPreset",
       {true, 0.08f, 0.08f, 10, 3, Who::Bullet, Who::Bullet},
       {true, 0.1f, 0.1f, 3, 3, Who::None, Who::None}},
      {"AP_SlowHitPreset",
       {true, 0.08f, 0.08f, 10, 50, Who::Target, Who::Bullet},
       {true, 0.1f, 0.1f, 5, 3, Who::Target, Who::Target}},
      {"NewActionCamera",
       {true, 0.015f, 0.015f, 10, 50, Who::Bullet, Who::Bullet},
       {true, 0.015f, 0.01f, 5, 5.2f, Who::Target, Who::Bullet}},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.type);
    fresh(c.type);
    load(wallJson("Target", 30, true));
    AS_ActionPreset* preset = world->find("AS_ActionCamera/Preset")->getComponent<AS_ActionPreset>();
    AS_Bullet* bullet = fire();
    bullet->setEnabled(false);  // only the callbacks below move the camera
    AS_BulletHiter* target = world->find("Target")->getComponent<AS_BulletHiter>();
    GameObject* bulletObject = &bullet->gameObject();
    // An empty reference matches neither object and comes out as None.
    auto who = [&](const Ref<GameObject>& o) {
      return o.get() == bulletObject ? Who::Bullet : o.get() == &target->gameObject() ? Who::Target : Who::None;
    };
    auto expect = [&](const Outcome& o, const char* when) {
      EXPECT_EQ(cam->InAction, o.inAction) << when;
      EXPECT_FLOAT_EQ(timeScale(), o.scale) << when;
      EXPECT_FLOAT_EQ(cam->timeScaleTarget(), o.target) << when;
      EXPECT_FLOAT_EQ(cam->TimeDuration, o.takeover) << when;
      EXPECT_FLOAT_EQ(cam->SlowTimeDuration, o.slow) << when;
      EXPECT_EQ(who(cam->ObjectFollowing), o.following) << when;
      EXPECT_EQ(who(cam->ObjectLookAt), o.lookingAt) << when;
    };

    preset->TargetDetected(*bullet, *target, Vec3(0, 0, 29.9f));
    expect(c.detected, "target ahead");
    preset->TargetHited(*bullet, *target, Vec3(0, 0, 29.9f));
    expect(c.hit, "hit");
    EXPECT_TRUE(cam->HitTarget);
    preset->TargetDetected(*bullet, *target, Vec3(0, 0, 29.9f));
    expect(c.hit, "a target seen after the hit changes nothing");
  }
}

TEST_F(BulletCamTest, TheSlowHitPresetNamesItsTargetOnTheConsole) {
  fresh("AP_SlowHitPreset");
  load(wallJson("Target", 30, true));
  fire();
  ASSERT_TRUE(stepUntil([&] { return world->findWithTag("Bullet") == nullptr; }, 10));
  std::vector<std::string> lines = world->consoleLines();
  // Four closing lines and at least two from the frames before the hit. The assert also keeps
  // end() - 4 below within the vector.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines.front(), "Target  5 Target") << "every frame the target is ahead";
  // How many sighting lines there are depends on the frame count, so only the last four are
  // compared in full.
  lines.erase(lines.begin(), lines.end() - 4);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Target Target", "Target  2 Target", "Target  3 Target", "Target  4 Target"}));
}

TEST_F(BulletCamTest, WithoutAnActionCameraEveryPresetCallbackDoesNothing) {
  // fresh() without a preset sets up no action camera, so the stray preset has nothing to steer
  // and its four callbacks must return without touching time or view.
  fresh();
  load(R"({"name": "Stray", "components": [{"type": "NewActionCamera"}]})" + std::string(",") +
       wallJson("T", 30, true));
  step(1);
  auto* preset = world->find("Stray")->getComponent<AS_ActionPreset>();
  AS_Bullet* bullet = fire();
  auto* target = world->find("T")->getComponent<AS_BulletHiter>();
  preset->Shoot(bullet->gameObject());
  preset->TargetDetected(*bullet, *target, Vec3(0));
  preset->TargetHited(*bullet, *target, Vec3(0));
  preset->OnBulletDestroy();
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_TRUE(playerViewBack());
}

// Set-up ----------------------------------------------------------------------------------------------------------

TEST_F(BulletCamTest, Level1AndLevel4TakeTheirOwnCameraAfterATenthOfASecond) {
  struct Case {
    const char* scene;
    bool late;
  } cases[] = {{"Level1", true}, {"Level4", true}, {"Level2", false}};
  for (const Case& c : cases) {
    fresh("", c.scene);
    load(R"({"name": "AS_ActionCamera", "components": [{"type": "Camera", "enabled": false},
              {"type": "AS_ActionCamera"}]})");
    auto* action = world->find("AS_ActionCamera")->getComponent<AS_ActionCamera>();
    step(1);
    // One frame is too early in each scene; eleven frames are past the tenth of a second. Level2
    // leaves MainCamera empty over the same span.
    EXPECT_EQ(action->MainCamera.get(), nullptr) << c.scene;
    step(10);
    EXPECT_EQ(action->MainCamera.get() != nullptr, c.late) << c.scene;
  }
}

TEST_F(BulletCamTest, TheLevelEndingEndsARunningTakeover) {
  for (const char* ending : {"LevelFailfun", "LevelComFun"}) {
    fresh("NewActionCamera");
    load(R"({"name": "User Interface", "components": [{"type": "UserInterface"}]})");
    step(1);
    // 30 s is far longer than the test needs, so the takeover cannot end by running out.
    cam->ActionBullet(30);
    // Called by name, and no frame runs before the checks, so the ending must hand the view back
    // within the call itself.
    Registry::get().call(*world->find("User Interface")->getComponent<UserInterface>(), ending);
    EXPECT_FALSE(cam->InAction) << ending;
    EXPECT_TRUE(playerViewBack()) << ending;
  }
}

}  // namespace
}  // namespace sniper::test
