// The scripted bullet camera: the timings of its ride in game time, the close-range step, the ride clip's pace,
// silence during the ride, the end when the bullet goes early, and how it shares a scene with the action camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bulletcam_fixture.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animation.hpp"

namespace sniper::test {
namespace {

// One change of the global time scale during a ride, with the real time it happened at (since the ride started).
struct Change {
  double at;
  float scale;
};

class RideTest : public BulletCamTest {
 protected:
  // Rides from the origin to `enemy` (none: no target) and records every time-scale change until the camera object
  // is gone, checking on the way that no listener is ever on. Returns the real seconds the ride lasted.
  double record(GameObject* enemy, float limitSeconds = 80) {
    changes.clear();
    mac = ride(enemy);
    camObject = &mac->gameObject();
    const double started = realTime();
    float last = timeScale();
    bool silent = true;
    while (riding() && realTime() - started < limitSeconds) {
      step(1);
      if (riding()) silent = silent && enabledListeners() == 0;
      if (timeScale() != last) changes.push_back({realTime() - started, timeScale()});
      last = timeScale();
      if (!released && bullet() && bullet()->enabled()) releasedAt = realTime() - started;
      released = released || (bullet() && bullet()->enabled());
      if (!detachedAt && camObject && camObject->transform().parent() == nullptr) {
        detachedAt = realTime() - started;
        detachedPosition = camObject->transform().position();
      }
    }
    EXPECT_TRUE(silent) << "no audio listener is on during the ride";
    return realTime() - started;
  }
  AS_Bullet* bullet() const {
    GameObject* b = world->findWithTag("Bullet");
    return b ? b->getComponent<AS_Bullet>() : nullptr;
  }
  // The recorded time scales, in order, are `expected`.
  bool scalesWere(const std::vector<float>& expected) const {
    if (changes.size() != expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i) {
      if (std::abs(changes[i].scale - expected[i]) > 1e-6f) return false;
    }
    return true;
  }
  std::string scales() const {
    std::string out;
    for (const Change& c : changes) out += std::to_string(c.scale) + " ";
    return out;
  }
  void expectNormalTimeAfterwards() {
    EXPECT_FALSE(riding()) << "the camera object is gone";
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FLOAT_EQ(world->time().fixedDeltaTime, 0.03f);
    EXPECT_FLOAT_EQ(world->time().maximumDeltaTime, 0.44444f);
    EXPECT_TRUE(playerViewBack());
  }

  myActionCam* mac = nullptr;
  Ref<GameObject> camObject;
  std::vector<Change> changes;
  bool released = false;
  double releasedAt = 0;
  double detachedAt = 0;
  Vec3 detachedPosition{0};
};

TEST_F(RideTest, AFarTargetRidesThroughEveryStepInGameTime) {
  const double lasted = record(marker(150));
  ASSERT_TRUE(scalesWere({0.01f, 0.02f, 0.03f, 0.02f, 0.5f, 1})) << scales();
  EXPECT_NEAR(changes[0].at, kFrame, 1e-6) << "the first frame";
  EXPECT_NEAR(releasedAt - changes[0].at, 0.03, 1.5 * kFrame) << "0.0003 s of game time at 0.01";
  EXPECT_NEAR(changes[1].at, releasedAt, 1e-9) << "released at 0.02";
  EXPECT_NEAR(changes[2].at - releasedAt, 3.5, 2 * kFrame) << "0.07 s of game time at 0.02";
  EXPECT_NEAR(changes[3].at, detachedAt, 1e-9) << "the close-range step: detached, 0.02";
  EXPECT_LE(glm::distance(detachedPosition, Vec3(0, 0, 150)), 6) << "stopped 6 m before the target";
  EXPECT_NEAR(changes[4].at - changes[3].at, 1, 2 * kFrame) << "0.02 s of game time at 0.02";
  EXPECT_NEAR(changes[5].at - changes[4].at, 4, 2 * kFrame) << "2 s of game time at 0.5";
  EXPECT_NEAR(lasted, changes[5].at, 1e-9);
  expectNormalTimeAfterwards();
}

TEST_F(RideTest, TheRideSetsItsSlowMotionAndTakesTheViewInItsFirstFrame) {
  mac = ride(marker(150));
  step(1);
  EXPECT_EQ(myActionCam::Instance.get(), mac);
  EXPECT_FLOAT_EQ(timeScale(), 0.01f);
  EXPECT_FLOAT_EQ(world->time().fixedDeltaTime, 0.001f);
  EXPECT_FLOAT_EQ(world->time().maximumDeltaTime, 0.33333f);
  EXPECT_FALSE(aimCamera()->enabled() || weaponCamera()->enabled());
  EXPECT_TRUE(mac->getComponent<Camera>()->enabled()) << "its own camera keeps the view";
  EXPECT_FALSE(bullet()->enabled()) << "the bullet waits for its release";
  EXPECT_EQ(enabledListeners(), 0);
}

TEST_F(RideTest, StartingWithinSixMetresRunsTheCloseRangeStepInTheFirstFrame) {
  const double lasted = record(marker(3));
  // The release's 0.07 s wait ends after the close-range step: it leaves the scale alone, so the 2 s that end the
  // sequence pass at 0.5 (before, at 0.03: about a minute of real time after the hit).
  ASSERT_TRUE(scalesWere({0.02f, 0.5f, 1})) << scales();
  EXPECT_NEAR(detachedAt, kFrame, 1e-6) << "the first frame";
  EXPECT_NEAR(changes[1].at - changes[0].at, 1, 2 * kFrame) << "0.02 s of game time at 0.02";
  EXPECT_NEAR(lasted - changes[1].at, 4, 2 * kFrame) << "2 s of game time at 0.5";
  expectNormalTimeAfterwards();
}

// A target that the camera reaches before the release's wait is over (here 20 m out) ends as quickly.
TEST_F(RideTest, ANearTargetReachedBeforeTheSlowMotionDeepensEndsWithinSeconds) {
  const double lasted = record(marker(20));
  ASSERT_TRUE(scalesWere({0.01f, 0.02f, 0.02f, 0.5f, 1}) || scalesWere({0.01f, 0.02f, 0.5f, 1})) << scales();
  EXPECT_NEAR(lasted - changes[changes.size() - 2].at, 4, 2 * kFrame) << "2 s of game time at 0.5";
  EXPECT_LT(lasted, 12);
  expectNormalTimeAfterwards();
}

TEST_F(RideTest, TheRideClipRunsFasterAsTheTargetComesCloserUnlessTheFirstTemplateFlagIsClear) {
  for (bool flag : {true, false}) {
    fresh();
    Gun::isBullet1 = flag;
    mac = ride(marker(80.6f));
    step(1);
    const float speed = mac->getComponent<Animation>()->state("Bullet More Improve 1")->speed;
    EXPECT_NEAR(speed, flag ? 100.0f / 81.2f : 1.0f, 1e-3f) << "flag " << flag;
  }
}

TEST_F(RideTest, ABulletThatGoesWithTheCameraStillOnItEndsTheRideAtOnce) {
  // Struck before it came within 6 m of its target, or flew without a target until its lifetime ran out.
  for (bool wall : {true, false}) {
    fresh();
    GameObject* enemy = nullptr;
    if (wall) {
      load(wallJson("Wall", 20));
      enemy = marker(100);
    } else {
      ContentLibrary(dir).prefab(*world, "ride").getComponent<AS_Bullet>()->LifeTime = 1;
    }
    record(enemy, 60);
    EXPECT_EQ(detachedAt, 0) << "wall " << wall;
    EXPECT_EQ(world->findWithTag("Bullet"), nullptr) << "wall " << wall;
    expectNormalTimeAfterwards();
  }
}

TEST_F(RideTest, AnActionCameraInTheSceneStandsAsideDuringTheRide) {
  fresh("NewActionCamera");
  load(wallJson("Target", 30, true));
  // An ordinary bullet's takeover is still running when the decisive shot rides.
  cam->ActionBullet(20);
  cam->SlowmotionNow(0.015f, 50);
  mac = ride(world->find("Target"));
  step(1);
  EXPECT_FALSE(cam->cameraTemp) << "the earlier takeover gave the view back first";
  EXPECT_FLOAT_EQ(timeScale(), 0.01f);
  step(5);
  EXPECT_FLOAT_EQ(timeScale(), 0.02f) << "released, and not pulled towards the action camera's target";
  bool actionCameraOn = false;
  for (int i = 0; riding() && i < 100 * 60; ++i) {
    step(1);
    actionCameraOn = actionCameraOn || ownCamera()->enabled();
  }
  EXPECT_FALSE(actionCameraOn) << "the cinematic bullet's own reports start no takeover";
  step(1);
  EXPECT_TRUE(playerViewBack());
  EXPECT_FALSE(ownCamera()->enabled());
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FLOAT_EQ(cam->timeScaleTarget(), 1);
}

// The player's setting ---------------------------------------------------------------------------------------------

TEST_F(RideTest, AShortRideIsTheSameCameraWorkInAboutAThirdOfTheTime) {
  const double full = record(marker(150));
  fresh();
  setBulletCamMode(*world, BulletCamMode::Short);
  released = false;
  detachedAt = 0;
  const double quick = record(marker(150));
  EXPECT_TRUE(scalesWere({0.03f, 0.06f, 0.09f, 0.06f, 1})) << scales();
  EXPECT_GT(detachedAt, 0) << "it still stops before the target";
  EXPECT_NEAR(quick / full, 1.0 / 3, 0.03) << full << " s against " << quick << " s";
  expectNormalTimeAfterwards();
}

TEST_F(RideTest, WithTheBulletCameraOffTheBulletFliesAtOnceAndNothingElseChanges) {
  setBulletCamMode(*world, BulletCamMode::Off);
  mac = ride(marker(150));
  EXPECT_TRUE(bullet()->enabled()) << "released as it is made";
  EXPECT_FALSE(mac->getComponent<Camera>()->enabled());
  step(1);
  EXPECT_FALSE(riding());
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FLOAT_EQ(world->time().fixedDeltaTime, 0.02f);
  EXPECT_TRUE(playerViewBack());
  step(3);
  EXPECT_GT(bullet()->transform().position().z, 1) << "and on its way";
}

}  // namespace
}  // namespace sniper::test
