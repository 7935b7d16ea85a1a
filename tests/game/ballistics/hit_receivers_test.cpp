// The hit receivers: what a hit on each tag does to the character and to the level, kills that happen once, the
// walk that starts after time2On, the civilian head with its hit-point keeper, the protected car, the target vehicle's
// stages, impact sounds in slow motion and the ragdoll helpers. Hits are handed to the receivers directly, as the
// bullet does, so each outcome is seen on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ballistics_fixture.hpp"
#include "game/ballistics/as_ragdoll_replace.hpp"
#include "game/ballistics/as_sound_on_hit.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hit_car.hpp"
#include "game/ballistics/hit_head.hpp"
#include "game/ballistics/hit_normal.hpp"
#include "game/ballistics/ragdoll_force.hpp"
#include "game/ballistics/status.hpp"
#include "game/hud/user_interface.hpp"
#include "platform/anim/animator.hpp"
#include "platform/gui/text.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

// Fixture for hits without a flight: character() builds a victim from JSON, shot() makes a bare
// bullet object, and hit() makes up the contact and hands both to the part's receiver. Changes
// that a receiver puts off to a later frame show only after run().
class HitReceiversTest : public BallisticsTest {
 protected:
  // A character at 10 m: root tagged `rootTag` with Hit_Body, animator, path mover and voice; one part "Part" tagged
  // `partTag` carrying a `receiver` component (with `fields`).
  GameObject& character(const std::string& rootTag, const std::string& partTag,
                        const std::string& receiver = "AS_BulletHiter", const std::string& fields = "",
                        const std::string& rootExtra = "") {
    // The arguments are pasted into the JSON text: fields is a list of members without a leading
    // comma, while rootExtra must start with a comma because it follows the last component.
    // deathSound names one clip twice, so whichever entry is used, played() finds the cry under
    // the same name.
    load(R"({"name": "Walk", "components": [{"type": "WaypointPath", "points": [[0, 0, 10], [0, 0, 30]]}]},
            {"name": "Char", "tag": ")" +
         rootTag + R"(", "position": [0, 0, 10], "components": [
               {"type": "Hit_Body", "deathSound": ["cry_male", "cry_male"]},
               {"type": "Rigidbody", "isKinematic": true},
               {"type": "Animator", "states": [{"name": "walk", "pose": "walk", "min": 0, "max": 3},
                                               {"name": "death", "pose": "death_fall", "value": 3.1}]},
               {"type": "PathMover", "path": {"ref": "Walk"}, "speed": 1, "startOnAwake": true},
               {"type": "AudioSource", "playOnAwake": false})" +
         rootExtra + R"(],
             "children": [{"name": "Part", "tag": ")" +
         partTag + R"(", "position": [0, 1.6, 0], "components": [
               {"type": "SphereCollider", "radius": 0.15}, {"type": ")" +
         receiver + R"(")" + (fields.empty() ? "" : ", " + fields) + "}]}]}");
    // Lets the path mover start, so that a test can see a kill stop it.
    run(2);
    return *world->find("Char");
  }
  // A bullet object that a receiver can be handed (and destroy).
  AS_Bullet& shot() {
    GameObject& o = world->createObject("Shot");
    o.setTag("Bullet");
    return o.addComponent<AS_Bullet>();
  }
  // One hit on `part`, as a bullet flying along +Z resolves it.
  void hit(GameObject& part, AS_Bullet& bullet) {
    auto* c = part.getComponent<Collider>();
    // The contact lies on the near side of the part's 0.15 m sphere: a part at z = 10 is struck at
    // z = 9.85, which is 9.85 m from z = 0, with the normal facing back along the flight.
    RaycastHit h{part.transform().position() - Vec3(0, 0, 0.15f), Vec3(0, 0, -1), 9.85f, c,
                 c ? c->attachedRigidbody() : nullptr};
    // Called through the base type, so a Hit_Head, Hit_Normal or Hit_Car answers with its own
    // OnHit.
    part.getComponent<AS_BulletHiter>()->OnHit(h, bullet);
  }
  int played(const std::string& clip) const {
    const auto& log = audio->device().playLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
  }
};

// Counts vibrate messages for as long as it lives. The counter is declared before the sink, so it
// exists before the first message can arrive and outlives the sink. The sink's callback holds
// this, so an object must stay where it was made.
struct DiagCount {
  int vibrations = 0;
  ScopedDiagSink sink{[this](std::string_view tag, std::string_view message) {
    if (tag == "APP" && message == "vibrate") vibrations += 1;
  }};
};

// Every row uses the plain AS_BulletHiter, so only the tags differ. Two hits ten frames apart show
// which effects repeat: an Enemy part gives one score, one cry and one vibration after both hits,
// a Civilian part two failure requests and two cries.
TEST_F(HitReceiversTest, WhatTwoHitsOnEachTagDo) {
  struct Case {
    const char* rootTag;
    const char* partTag;
    int score;     // scorefun calls
    int fails;     // slow failure requests
    int totalHit;  // body hits counted
    bool headShotLine;
    bool dead;
    int cries;
    int vibrations;
  } cases[] = {
      {"Untagged", "Head", 1, 0, 0, true, true, 1, 1},
      {"Untagged", "BossHead", 1, 0, 0, true, true, 1, 1},
      {"Untagged", "Enemy", 1, 0, 1, false, true, 1, 1},
      {"Untagged", "BossBody", 1, 0, 1, false, true, 1, 1},
      {"Untagged", "Lv6Officer", 1, 0, 1, false, true, 1, 1},
      // Every hit on a civilian asks again for the failure and cries again.
      {"Untagged", "Civilian", 0, 2, 0, false, true, 2, 0},
      // A head under a civilian root: the civilian dies first, so the head shot finds it dead and scores nothing.
      {"Civilian", "Head", 0, 2, 0, false, true, 2, 0},
      {"Untagged", "Untagged", 0, 0, 0, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    GameObject& ch = character(c.rootTag, c.partTag);
    auto* body = ch.getComponent<Hit_Body>();
    auto* mover = ch.getComponent<PathMover>();
    const std::string label = std::string(c.partTag) + " under " + c.rootTag;
    // Without this, finding the mover paused after the kill would prove nothing.
    ASSERT_TRUE(mover->isMoving()) << label;
    DiagCount diag;
    hit(*world->find("Char/Part"), shot());
    run(10);
    hit(*world->find("Char/Part"), shot());
    run(10);
    EXPECT_EQ(HudProbe::count("scorefun"), c.score) << label;
    EXPECT_EQ(HudProbe::count("LevelFailDelayFuntwo"), c.fails) << label;
    EXPECT_EQ(body->totalHit, c.totalHit) << label;
    EXPECT_EQ(body->isEnemyDead, c.dead) << label;
    // The flag is static and so outlives the character: the last row expects false right after two
    // rows that set it, so it has to be cleared between cases.
    EXPECT_EQ(Hit_Body::civiliankillsound, c.fails > 0) << label;
    EXPECT_EQ(std::count(world->consoleLines().begin(), world->consoleLines().end(), "Head Shot"),
              c.headShotLine ? 1 : 0)
        << label;
    EXPECT_EQ(played("cry_male"), c.cries) << label;
    EXPECT_EQ(diag.vibrations, c.vibrations) << label;
    if (c.dead) {
      // 3.1 is the value that the Animator built by character() maps to its death state.
      EXPECT_FLOAT_EQ(ch.getComponent<Animator>()->getFloat("Speed"), 3.1f) << label;
      EXPECT_EQ(ch.getComponent<Animator>()->currentState(), "death") << label;
    }
    if (c.score > 0) {
      EXPECT_TRUE(mover->isPaused()) << label << ": a killed enemy stops where it is";
    }
  }
}

TEST_F(HitReceiversTest, AKillSwitchesTheAnimatorTheRifleHaltedBackOn) {
  GameObject& ch = character("Untagged", "Head");
  ch.getComponent<Animator>()->setEnabled(false);
  // No frame runs between the hit and the check: the animator has to be on as soon as OnHit
  // returns.
  hit(*world->find("Char/Part"), shot());
  EXPECT_TRUE(ch.getComponent<Animator>()->enabled());
}

TEST_F(HitReceiversTest, DecayEffectAtEveryHitPointForItsDuration) {
  character("Untagged", "Untagged", "AS_BulletHiter", R"("DecayFX": {"prefab": "decay"}, "DecayDuration": 2)");
  AS_Bullet& b = shot();
  // The effect takes its direction from the bullet, tilted down: forward (0, 0, 1) becomes (0,
  // -0.5, 1), which is about (0, -0.447, 0.894) at unit length.
  b.transform().setForward(Vec3(0, 0, 1));
  GameObject& part = *world->find("Char/Part");
  const Vec3 point = part.transform().position() - Vec3(0, 0, 0.15f);
  hit(part, b);
  GameObject* decay = world->find("Decay(Clone)");
  ASSERT_NE(decay, nullptr);
  EXPECT_NEAR(glm::distance(decay->transform().position(), point), 0, 1e-4);
  EXPECT_NEAR(glm::distance(decay->transform().forward(), glm::normalize(Vec3(0, -0.5f, 1))), 0, 1e-4);
  // The 2 s of DecayDuration must run out between frame 100 and frame 130 after the hit.
  run(100);
  EXPECT_NE(world->find("Decay(Clone)"), nullptr);
  run(30);
  EXPECT_EQ(world->find("Decay(Clone)"), nullptr);
}

TEST_F(HitReceiversTest, TheWalkStartsAfterTime2OnUnlessTheAlarmIsUp) {
  struct Case {
    bool alarm;
    bool animator;
    bool walks;
  } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    fresh();
    UserInterface::CautionBool = c.alarm;
    // The mover starts disabled and it is Hit_Body that switches it on. The optional Animator text
    // brings its own trailing comma, so the list stays valid without it.
    load(R"({"name": "Walk", "components": [{"type": "WaypointPath", "points": [[0, 0, 10], [0, 0, 30]]}]},
            {"name": "Char", "position": [0, 0, 10], "components": [{"type": "Hit_Body", "time2On": 1},)" +
         std::string(c.animator ? R"({"type": "Animator"},)" : "") +
         R"({"type": "PathMover", "enabled": false, "path": {"ref": "Walk"}, "startOnAwake": true, "speed": 5}]})");
    auto* mover = world->find("Char")->getComponent<PathMover>();
    run(30);
    EXPECT_FALSE(mover->enabled()) << "not before time2On";
    run(35);
    EXPECT_EQ(mover->enabled(), c.walks) << c.alarm << c.animator;
    if (c.walks) {
      // The scene asks for speed 5, so 2 shows that starting the walk sets its own speed.
      EXPECT_FLOAT_EQ(mover->currentSpeed(), 2);
    }
  }
}

TEST_F(HitReceiversTest, CivilianShotFunOnlyOnACivilianObject) {
  for (const char* tag : {"Civilian", "Untagged"}) {
    fresh();
    // The part is Untagged in both cases, so the root's own tag decides.
    GameObject& ch = character(tag, "Untagged");
    ch.getComponent<Hit_Body>()->CivilianShotFun();
    EXPECT_EQ(HudProbe::count("LevelFailDelayFun"), std::string(tag) == "Civilian" ? 1 : 0) << tag;
    EXPECT_EQ(Hit_Body::civiliankillsound, std::string(tag) == "Civilian") << tag;
  }
}

// The civilians of the shipped levels carry it on a head tagged "Civilian" under a root tagged "Civilian": where head
// hits do not fail, such a hit is damage only, not the civilian death of the base receiver either.
TEST_F(HitReceiversTest, HeadReceiverDamagesTheStatusFailsOutsideLevel3AndRemovesTheBullet) {
  struct Case {
    const char* scene;
    const char* tag;  // of the root and the head
  } cases[] = {{"Range", "Untagged"}, {"Level3", "Untagged"}, {"Range", "Civilian"}, {"Level3", "Civilian"}};
  for (const auto& [scene, tag] : cases) {
    SCOPED_TRACE(tag);
    fresh(scene);
    GameObject& ch =
        character(tag, tag, "Hit_Head", "", R"(, {"type": "Status", "deadbody": [{"prefab": "ragdoll"}]})");
    const bool civilian = std::string(tag) == "Civilian";
    const bool fails = std::string(scene) != "Level3";
    // The mover would carry the character along its path; it is switched off so that the position
    // and the 30 degree turn set next are exactly what the ragdoll must take over.
    ch.getComponent<PathMover>()->setEnabled(false);
    ch.transform().setPositionAndRotation(Vec3(2, 0, 12), quatFromEuler(Vec3(0, 30, 0)));
    auto* status = ch.getComponent<Status>();
    // Each head hit takes 30 from 100, so three hits leave 70, 40 and 10 and the character still
    // stands.
    for (int expected : {70, 40, 10}) {
      Ref<AS_Bullet> b = &shot();
      hit(*world->find("Char/Part"), *b);
      EXPECT_EQ(status->hp, expected) << scene;
      run(1);
      EXPECT_FALSE(b) << scene << ": the hit removes the bullet";
    }
    // Hit_Head has a flag of its own, set in every row; the Hit_Body flag is set only for a
    // civilian outside Level3.
    EXPECT_TRUE(Hit_Head::civiliankillsound);
    EXPECT_EQ(Hit_Body::civiliankillsound, civilian && fails) << scene;
    EXPECT_EQ(ch.getComponent<Hit_Body>()->isEnemyDead, civilian && fails) << scene;
    // 10 - 30 gives -20: the value is not held at 0. It is read before the next frame, after which
    // the character and its Status are gone.
    hit(*world->find("Char/Part"), shot());
    EXPECT_EQ(status->hp, -20) << scene << ": the fourth head hit kills";
    run(1);
    EXPECT_EQ(world->find("Char"), nullptr) << scene << ": replaced by the ragdoll";
    GameObject* ragdoll = world->find("Ragdoll(Clone)");
    ASSERT_NE(ragdoll, nullptr) << scene;
    EXPECT_NEAR(glm::distance(ragdoll->transform().position(), Vec3(2, 0, 12)), 0, 1e-4) << scene;
    EXPECT_NEAR(ragdoll->transform().eulerAngles().y, 30, 1e-3) << scene;
    EXPECT_EQ(ragdoll->getComponent<AS_RagdollReplace>()->LootAtObject.get(), ragdoll) << scene;
    // Outside Level3 a civilian's head asks twice a hit: as a head, and as the civilian's death.
    EXPECT_EQ(HudProbe::count("LevelFailDelayFuntwo"), fails ? (civilian ? 8 : 4) : 0) << scene;
  }
}

TEST_F(HitReceiversTest, StatusWithoutRagdollsStaysAndTakesNoMoreDamage) {
  GameObject& ch = character("Untagged", "Untagged", "Hit_Head", "", R"(, {"type": "Status"})");
  // The fourth hit brings 100 down to -20; the fifth and sixth must change nothing. With no
  // deadbody list there is nothing to put in its place, so the character stays.
  for (int i = 0; i < 6; ++i) hit(*world->find("Char/Part"), shot());
  run(1);
  EXPECT_EQ(ch.getComponent<Status>()->hp, -20);
  EXPECT_NE(world->find("Char"), nullptr);
  // Neither index exists in the empty list, so both calls must leave the character in place.
  ch.getComponent<Status>()->Dead(-1);
  ch.getComponent<Status>()->Dead(0);
  run(1);
  EXPECT_NE(world->find("Char"), nullptr) << "no ragdoll at any index";
}

TEST_F(HitReceiversTest, ProtectedCarHitFailsTheLevel) {
  character("Untagged", "Untagged", "Hit_Normal");
  Ref<AS_Bullet> b = &shot();
  hit(*world->find("Char/Part"), *b);
  EXPECT_TRUE(Hit_Normal::attackoncar);
  EXPECT_EQ(HudProbe::count("LevelFailDelayFuntwo"), 1);
  run(1);
  EXPECT_FALSE(b);
}

TEST_F(HitReceiversTest, TargetVehicleBreaksUpInFourHitsOnItsMiddle) {
  // Both parts carry a Hit_Car, one under Middle and one under Front_Back. The bonnet's has no
  // references set, so its hit must also cope with exp1 to exp3 and total_Kill being empty.
  load(R"({"name": "Label", "components": [{"type": "Text"}]},
          {"name": "Car", "position": [0, 0, 10], "children": [
            {"name": "Exp1", "active": false}, {"name": "Exp2", "active": false}, {"name": "Exp3", "active": false},
            {"name": "Middle", "children": [{"name": "Door", "components": [{"type": "BoxCollider"},
              {"type": "Hit_Car", "exp1": {"ref": "Car/Exp1"}, "exp2": {"ref": "Car/Exp2"},
               "exp3": {"ref": "Car/Exp3"}, "total_Kill": {"ref": "Label"}}]}]},
            {"name": "Front_Back", "children": [{"name": "Bonnet", "components": [{"type": "BoxCollider"},
              {"type": "Hit_Car"}]}]}]})");
  GameObject* car = world->find("Car");
  auto shown = [&](const char* name) { return car->transform().find(name)->gameObject().activeSelf(); };
  hit(*world->find("Car/Front_Back/Bonnet"), shot());
  EXPECT_EQ(world->find("Car/Middle/Door")->getComponent<Hit_Car>()->total_Hit, 0) << "only the middle counts";
  // The state one frame after each hit. The fifth row goes past the end: the label counts on to
  // 5/4 but the kill is not scored again.
  struct Stage {
    const char* label;
    bool exp1, exp2, exp3;
    int score;
  } stages[] = {{"1/4", false, false, false, 0},
                {"2/4", true, false, false, 0},
                {"3/4", true, true, false, 0},
                {"4/4", true, true, true, 1},
                {"5/4", true, true, true, 1}};
  // The score expected before the frame runs, one row behind the table: on 4/4 it is still 0 after
  // the hit and 1 after run(1).
  int scored = 0;
  for (const Stage& s : stages) {
    hit(*world->find("Car/Middle/Door"), shot());
    EXPECT_EQ(HudProbe::count("scorefun"), scored) << s.label << ": the kill is scored on the next frame";
    scored = s.score;
    run(1);
    EXPECT_EQ(world->find("Label")->getComponent<Text>()->text, s.label);
    EXPECT_EQ(shown("Exp1"), s.exp1) << s.label;
    EXPECT_EQ(shown("Exp2"), s.exp2) << s.label;
    EXPECT_EQ(shown("Exp3"), s.exp3) << s.label;
    EXPECT_EQ(HudProbe::count("scorefun"), s.score) << s.label;
  }
}

TEST_F(HitReceiversTest, ImpactSoundStartsAtHalfPitchInDeepSlowMotionThenFollowsTheTimeScale) {
  write("prefabs/impact.json", R"({"root": {"name": "Impact", "components": [
      {"type": "AudioSource", "playOnAwake": false}, {"type": "AS_SoundOnHit", "Sounds": ["impact_flesh"]}]}})");
  GameObject& templateFx = templ("impact");
  // At a scale of 0.1 the first pitch is 0.5, not 0.1; one frame later it equals the scale.
  world->setTimeScale(0.1f);
  GameObject* fx = world->instantiate(templateFx, Vec3(0), Quat(1, 0, 0, 0));
  run(1);
  auto* source = fx->getComponent<AudioSource>();
  EXPECT_FLOAT_EQ(source->pitch, 0.5f);
  EXPECT_EQ(played("impact_flesh"), 1);
  run(1);
  EXPECT_FLOAT_EQ(source->pitch, 0.1f);
}

TEST_F(HitReceiversTest, RagdollForceSetsEveryBodyMoving) {
  // Gravity is off and the arm stands 3 m aside, so neither a fall nor a collision alters the
  // velocities. The arm's own Rigidbody shows that child bodies are reached as well as the root.
  load(R"({"name": "Ragdoll", "components": [{"type": "RagdollForce", "startingVelocity": [0, 0, 3]},
            {"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"}],
           "children": [{"name": "Arm", "position": [3, 0, 0], "components": [{"type": "Rigidbody",
             "useGravity": false}, {"type": "BoxCollider"}]}]})");
  run(1);
  EXPECT_NEAR(world->find("Ragdoll")->getComponent<Rigidbody>()->velocity().z, 3, 1e-3);
  EXPECT_NEAR(world->find("Ragdoll/Arm")->getComponent<Rigidbody>()->velocity().z, 3, 1e-3);
}

}  // namespace
}  // namespace sniper::test
