// The bullet's flight and its sweeps: which colliders a sweep takes and in what order, how far back it reaches,
// what ends the flight, which impact effect appears, where the bullet heads, and what the bullet-time camera's
// preset is told. The test bullet has no collider, so it flies through everything and only its sweeps decide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ballistics_fixture.hpp"
#include "game/bulletcam/as_action_camera.hpp"
#include "game/bulletcam/as_action_preset.hpp"
#include "game/hud/user_interface.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

using Order = std::vector<std::string>;

// Fires bullets into small scenes built from JSON, steps the world at 1/60 s and reads the outcome
// from what was recorded: the receivers' hit order, the number of objects still tagged Bullet, and
// the callbacks a preset heard. Tests that change the launch do so between fire() and the first
// step, since the bullet gets its speed only once frames run. Loops over cases that need a clean
// range call fresh() each time, because the world and the static hit order would otherwise carry
// over. PresetTest adds a camera with a recording preset, which has to be in place before the shot
// because it hears of the bullet at its creation.
class BulletFlightTest : public BallisticsTest {
 protected:
  // Runs until the bullet is gone (or `frames` have passed).
  void flyOut(int frames = 30) {
    // Running out of frames is not a failure here, so callers that need the bullet gone check
    // bullets() themselves.
    for (int i = 0; i < frames && bullets() > 0; ++i) run(1);
  }
};

TEST_F(BulletFlightTest, TwoEnemiesInOneStretchAreResolvedNearestFirstThenTheBulletGoes) {
  // The far one is made first, so the ray's own order is not the one the bullet resolves in.
  load(wall("Far", 14, "Enemy", "RecordingHiter") + "," + wall("Near", 10, "Enemy", "RecordingHiter"));
  // The launch speed of 1500 m/s covers 25 m in a 1/60 s frame, so walls at 10 m and 14 m can both
  // fall into one sweep.
  AS_Bullet* b = fire(Vec3(0), Vec3(0, 0, 20));
  ASSERT_NE(b, nullptr);
  flyOut();
  EXPECT_EQ(RecordingHiter::order(), (Order{"Near", "Far"}));
  EXPECT_EQ(bullets(), 0) << "DestroyWhenHit ends the flight after that sweep";
}

// A head receiver keeps the round: what lies behind it in the same stretch (the chest of someone shot from above) is
// not struck.
TEST_F(BulletFlightTest, AHeadThatTakesTheRoundEndsTheSweepThere) {
  // Hit_Head does not write to the order list, so an empty list afterwards means that the far wall
  // was never struck.
  load(wall("Far", 14, "Enemy", "RecordingHiter") + "," + wall("Near", 10, "Untagged", "Hit_Head"));
  ASSERT_NE(fire(Vec3(0), Vec3(0, 0, 20)), nullptr);
  flyOut();
  EXPECT_TRUE(RecordingHiter::order().empty());
  EXPECT_EQ(bullets(), 0);
}

TEST_F(BulletFlightTest, ABulletAtRestStillSweepsTwoMetresBehindItself) {
  struct Case {
    float behind;  // metres between the wall and the resting bullet
    bool hit;
  } cases[] = {{0.5f, true}, {1.5f, true}, {2.5f, false}};
  for (const Case& c : cases) {
    fresh();
    // A bullet that hits ends its flight and is gone at the end of that frame: held by a reference that knows.
    const Ref<AS_Bullet> b = fire(Vec3(0), Vec3(0, 0, 10));
    ASSERT_TRUE(b);
    // Takes away the launch speed, so the bullet moves only when the test moves it.
    b->ForceShoot = 0;
    run(2);
    b->transform().setPosition(Vec3(0, 0, 3));
    run(1);  // the move itself is swept here, with nothing on it yet
    ASSERT_TRUE(b);
    // Added after the move has been swept, so a hit can only come from the resting bullet reaching
    // back. The distance is to the wall's middle and the wall is 0.1 m thick: in the 2.5 case it
    // stands at z = 0.5 and its nearer face is 2.45 m away, still out of reach.
    load(wall("Wall", 3 - c.behind, "Untagged", "RecordingHiter"));
    run(1);
    EXPECT_EQ(!RecordingHiter::order().empty(), c.hit) << c.behind << " m behind";
    EXPECT_EQ(!b, c.hit) << "only a hit ends the flight";
    if (b) EXPECT_FLOAT_EQ(b->runningmMagnitude, 0.2f) << "a frame without movement counts as 0.2 m";
  }
}

TEST_F(BulletFlightTest, IgnoredPlayerColliderIsPassedButItsWalkerStops) {
  // The body is 2 m wide and its path swings only half a metre to either side, so it covers the
  // line of fire at x = 0 wherever the walker happens to be.
  load(R"({"name": "Walk", "components": [{"type": "WaypointPath", "points": [[-0.5, 0, 10], [0.5, 0, 10]]}]},
          {"name": "Walker", "components": [{"type": "PathMover", "path": {"ref": "Walk"}, "speed": 0.5,
             "startOnAwake": true, "loopType": "PingPong", "orientToPath": false}],
           "children": [{"name": "Body", "tag": "Player", "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]},
             {"type": "RecordingHiter"}]}]},)" +
       wall("Target", 14, "Enemy", "RecordingHiter"));
  auto* mover = world->find("Walker")->getComponent<PathMover>();
  // Gives the walker time to set off; without that, the pause checked at the end would not show
  // that the bullet caused it.
  run(2);
  ASSERT_TRUE(mover->isMoving());
  fire(Vec3(0), Vec3(0, 0, 20));
  flyOut();
  EXPECT_EQ(RecordingHiter::order(), (Order{"Target"})) << "the Player collider is not a hit";
  EXPECT_TRUE(mover->isPaused()) << "but the walker it belongs to stops";
}

TEST_F(BulletFlightTest, CollidersSixtyDegreesOrMoreOffTheLineOfFireAreNeverCandidates) {
  AS_Bullet* b = fire(Vec3(0), Vec3(0, 0, 10));
  b->ForceShoot = 0;
  // Lets the bullet pass through every wall it strikes, so the order list shows all accepted
  // candidates and not just the first.
  b->DestroyWhenHit = false;
  run(2);
  b->transform().setPosition(Vec3(0, 0, 1));
  run(1);
  // Thin walls across a sideways path 1 m in front of the muzzle; their near faces lie 24, 55, 63 and 71 degrees
  // off the firing direction as seen from the muzzle.
  std::string walls;
  for (float x : {0.5f, 1.5f, 2.0f, 3.0f}) {
    // std::to_string(0.5f) gives "0.500000", and its first three characters make the name "W0.5"
    // expected below.
    const std::string x3 = std::to_string(x);
    walls += std::string(walls.empty() ? "" : ",") + R"({"name": "W)" + x3.substr(0, 3) + R"(", "position": [)" + x3 +
             R"(, 0, 1], "components": [{"type": "BoxCollider", "size": [0.1, 2, 2]}, {"type": "RecordingHiter"}]})";
  }
  load(walls);
  // Set after the launch frames have passed. At 30 m/s the bullet moves half a metre a frame, so
  // 15 frames take it 7.5 m sideways, well past the last wall at 3 m; the two walls missing from
  // the list were passed, not left unreached.
  b->getComponent<Rigidbody>()->setVelocity(Vec3(30, 0, 0));
  run(15);
  EXPECT_EQ(RecordingHiter::order(), (Order{"W0.5", "W1.5"}));
}

TEST_F(BulletFlightTest, HitCountMaxEndsTheFlightEvenWithoutDestroyWhenHit) {
  struct Case {
    int max;
    int walls;
    int hits;
    // The limit cuts in among candidates of the same sweep: with a maximum of 3 and five walls,
    // the last two are not struck. The last row stays under its limit, so that bullet flies on.
    bool alive;
  } cases[] = {{3, 5, 3, false}, {10, 12, 10, false}, {10, 4, 4, true}};
  for (const Case& c : cases) {
    fresh();
    std::string walls;
    for (int i = 0; i < c.walls; ++i) {
      // The walls stand 1 m apart from z = 10, so even the twelfth, at z = 21, lies within the
      // first 25 m stretch.
      walls += std::string(i ? "," : "") +
               wall("W" + std::to_string(i), 10.0f + static_cast<float>(i), "Untagged", "RecordingHiter");
    }
    load(walls);
    AS_Bullet* b = fire(Vec3(0), Vec3(0, 0, 20));
    b->DestroyWhenHit = false;
    b->HitCountMax = c.max;
    run(6);
    EXPECT_EQ(static_cast<int>(RecordingHiter::order().size()), c.hits) << c.max << "/" << c.walls;
    EXPECT_EQ(bullets(), c.alive ? 1 : 0) << c.max << "/" << c.walls;
    // The bullet is held by a plain pointer here, which must not be read once its flight has
    // ended.
    if (!c.alive) continue;
    EXPECT_EQ(b->hitcount, c.hits);
    EXPECT_EQ(b->hittedList.size(), static_cast<size_t>(c.walls));
  }
}

TEST_F(BulletFlightTest, WithoutDestroyWhenHitOnlyDestroyerTagsEndTheFlight) {
  struct Case {
    const char* tag;
    Order hits;
    bool alive;
  } cases[] = {
      // Every candidate of the sweep that struck the "scene" wall is still resolved.
      {"scene", {"First", "Second"}, false},
      {"Untagged", {"First", "Second", "Third"}, true},
      {"Ground", {"First", "Second", "Third"}, true},
  };
  for (const Case& c : cases) {
    fresh();
    // First and Second share the opening 25 m stretch, while Third at 70 m needs a later one. That
    // tells apart finishing the current sweep from flying on.
    load(wall("First", 10, c.tag, "RecordingHiter") + "," + wall("Second", 14, "Untagged", "RecordingHiter") + "," +
         wall("Third", 70, "Untagged", "RecordingHiter"));
    AS_Bullet* b = fire(Vec3(0), Vec3(0, 0, 20));
    b->DestroyWhenHit = false;
    run(8);
    EXPECT_EQ(RecordingHiter::order(), c.hits) << c.tag;
    EXPECT_EQ(bullets(), c.alive ? 1 : 0) << c.tag;
  }
}

TEST_F(BulletFlightTest, ImpactEffectByReceiverTagAndScene) {
  // The bullet's enemy effect needs both a receiver and the Enemy tag, and Level4 is an exception
  // that uses the receiver's effect instead. Without a receiver the bullet's plain effect appears,
  // whatever the tag.
  struct Case {
    const char* scene;
    const char* tag;
    bool receiver;
    const char* effect;
    bool attached;
  } cases[] = {
      {"Range", "Enemy", true, "FxEnemy(Clone)", true},
      {"Level4", "Enemy", true, "FxReceiver(Clone)", false},
      {"Range", "Head", true, "FxReceiver(Clone)", false},
      {"Range", "Enemy", false, "FxPlain(Clone)", false},
  };
  for (const Case& c : cases) {
    fresh(c.scene);
    const std::string receiver =
        c.receiver ? R"(, {"type": "AS_BulletHiter", "ParticleHit": {"prefab": "fx_receiver"}})" : "";
    // The collider sits on a child while the rigidbody is on Man, so the attached case can show
    // that the effect is hung on the body's owner and not on the struck part.
    load(R"({"name": "Man", "position": [0, 0, 10], "components": [{"type": "Rigidbody", "isKinematic": true}],
             "children": [{"name": "Body", "tag": ")" +
         std::string(c.tag) + R"(", "components": [{"type": "BoxCollider", "size": [1, 2, 0.4]})" + receiver + "]}]}");
    fire(Vec3(0), Vec3(0, 0, 10));
    flyOut();
    const std::string label = std::string(c.scene) + " " + c.tag + (c.receiver ? "" : " without receiver");
    GameObject* fx = world->find(c.effect);
    ASSERT_NE(fx, nullptr) << label;
    // For the rows that are not attached, this shows only that the effect's parent is not Man.
    EXPECT_EQ(fx->transform().parent() == &world->find("Man")->transform(), c.attached) << label;
    EXPECT_NEAR(fx->transform().forward().z, -1, 1e-3) << label << ": it faces out of the struck surface";
    for (const char* other : {"FxEnemy(Clone)", "FxReceiver(Clone)", "FxPlain(Clone)"}) {
      if (std::string(other) != c.effect) {
        EXPECT_EQ(world->find(other), nullptr) << label << ": " << other;
      }
    }
  }
}

TEST_F(BulletFlightTest, TheBulletHeadsForTheRiflesAimPointOrKeepsItsHeadingWithoutOne) {
  struct Case {
    bool aimHit;
    Vec3 heading;
  } cases[] = {{true, glm::normalize(Vec3(10, 0, 10))}, {false, Vec3(0, 0, 1)}};
  for (const Case& c : cases) {
    fresh();
    // Made without fire(), which would already turn the bullet towards the aim. Here it starts out
    // facing +z and the rifle's ray is set only afterwards, so a heading of 45 degrees must come
    // from the bullet's own first step.
    GameObject* b = world->instantiate(templ("bullet"), Vec3(0), Quat(1, 0, 0, 0));
    gun->hit1 = GunHit{c.aimHit, c.aimHit ? Vec3(10, 0, 10) : Vec3(0), Vec3(0), 0, nullptr};
    run(1);
    EXPECT_NEAR(glm::distance(b->transform().forward(), c.heading), 0, 1e-4) << (c.aimHit ? "aim point" : "sky");
    EXPECT_NEAR(glm::distance(b->getComponent<Rigidbody>()->velocity(), c.heading * 1500.0f), 0, 1e-2)
        << "launched on the frame after it starts";
  }
}

// Writes down the preset callbacks, then lets the base preset do its part.
class RecordingPreset : public AS_ActionPreset {
 public:
  Order calls;
  void Shoot(GameObject& bullet) override {
    calls.push_back("Shoot");
    AS_ActionPreset::Shoot(bullet);
  }
  void TargetDetected(AS_Bullet& b, AS_BulletHiter& t, Vec3 p) override {
    // This can be called again frame after frame while a target lies ahead. Repeats in a row are
    // folded into one entry so that the expected lists do not depend on the number of frames.
    if (calls.empty() || calls.back() != "TargetDetected") calls.push_back("TargetDetected");
    AS_ActionPreset::TargetDetected(b, t, p);
  }
  void TargetHited(AS_Bullet& b, AS_BulletHiter& t, Vec3 p) override {
    calls.push_back("TargetHited " + t.gameObject().name());
    AS_ActionPreset::TargetHited(b, t, p);
  }
  void OnBulletDestroy() override {
    calls.push_back("OnBulletDestroy");
    AS_ActionPreset::OnBulletDestroy();
  }
};

class PresetTest : public BulletFlightTest {
 protected:
  void SetUp() override {
    // Has to come first, as it builds the world the camera object is put into.
    BulletFlightTest::SetUp();
    GameObject& o = world->createObject("AS_ActionCamera");
    cam = &o.addComponent<AS_ActionCamera>();
    preset = &o.addComponent<RecordingPreset>();
    // With the recording preset as the sole entry, whichever way the camera chooses, it is the one
    // that gets the calls.
    cam->ActionPresets = {preset};
    // Lets the new components start before a test fires.
    run(1);
  }
  // Both belong to an object in the world, so calling fresh() in one of these tests would leave
  // them dangling.
  AS_ActionCamera* cam = nullptr;
  RecordingPreset* preset = nullptr;
};

TEST_F(PresetTest, ThePresetHearsOfTheShotTheTargetAheadTheHitAndTheEnd) {
  load(wall("Target", 100, "Enemy", "RecordingHiter"));
  fire(Vec3(0), Vec3(0, 0, 100));
  // No frame has run since fire(), so the call can only have come from creating the bullet.
  EXPECT_EQ(preset->calls, (Order{"Shoot"})) << "told when the bullet is created";
  flyOut();
  EXPECT_EQ(preset->calls, (Order{"Shoot", "TargetDetected", "TargetHited Target", "OnBulletDestroy"}));
  EXPECT_TRUE(cam->HitTarget) << "a hit marks the target; the end of that bullet leaves it";
}

TEST_F(PresetTest, AMissEndsTheBulletTimeAtOnce) {
  load(wall("Wall", 30, "Untagged"));
  // Puts the camera into the middle of a bullet time by hand, so the checks at the end can see
  // each of these settings undone by the miss.
  cam->InAction = true;
  cam->ObjectLookAt = world->find("Wall");
  cam->TimeSet(0.05f);
  fire(Vec3(0), Vec3(0, 0, 30));
  flyOut();
  EXPECT_EQ(preset->calls, (Order{"Shoot", "OnBulletDestroy"}));
  EXPECT_FALSE(cam->InAction);
  EXPECT_EQ(cam->ObjectLookAt.get(), nullptr);
  EXPECT_FLOAT_EQ(cam->timeScaleTarget(), 1);
}

TEST_F(PresetTest, LookAheadCallbacksStopWhilePausedAndResumeAfter) {
  load(wall("Target", 60, "Enemy", "RecordingHiter"));
  AS_Bullet* b = fire(Vec3(0), Vec3(0, 0, 60));
  b->ForceShoot = 60;  // a metre a frame
  UserInterface::pauseBool = true;
  // At a metre a frame this brings the bullet to about 40 m, close to the wall at 60 m but short
  // of it. A run of 60 frames or more could reach the wall before the pause is lifted.
  run(40);
  EXPECT_EQ(preset->calls, (Order{"Shoot"})) << "the target has been in reach for a while, but the game is paused";
  // The flag is static and outlives the bullet. The check above is an EXPECT, so this line still
  // runs when it fails.
  UserInterface::pauseBool = false;
  run(1);
  EXPECT_EQ(preset->calls, (Order{"Shoot", "TargetDetected"}));
  flyOut(60);
  EXPECT_EQ(preset->calls.back(), "OnBulletDestroy");
}

TEST_F(PresetTest, PresetChoice) {
  auto& second = world->find("AS_ActionCamera")->addComponent<RecordingPreset>();
  cam->ActionPresets = {preset, &second};
  struct Case {
    int index;
    bool random;
  } cases[] = {{0, false}, {1, false}, {-1, true}, {2, true}};
  // With two presets, 0 and 1 are valid indices and always give that entry; -1 and 2 fall outside
  // the list and lead to a random pick.
  for (const Case& c : cases) {
    cam->PresetIndex = c.index;
    int first = 0, other = 0;
    // Forty picks make a false failure very unlikely: at even odds, one given preset stays
    // unpicked about once in 10^12 runs.
    for (int i = 0; i < 40; ++i) (cam->GetPresets() == preset ? first : other) += 1;
    if (c.random) {
      EXPECT_GT(first, 0) << c.index;
      EXPECT_GT(other, 0) << c.index;
    } else {
      EXPECT_EQ(c.index == 0 ? first : other, 40) << c.index;
    }
  }
  cam->ActionPresets.clear();
  // An empty list gives null even though the index is still out of range, so no random pick is
  // tried on it.
  EXPECT_EQ(cam->GetPresets(), nullptr);
}

}  // namespace
}  // namespace sniper::test
