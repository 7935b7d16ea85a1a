// The shipped characters and bullets together: each character's receivers and tags where the rifle and the bullet
// expect them, its animator's death and alarm poses, and real shots from 100 m with the shipped bullets (continuous
// collision stops them at the surface they strike, and the sweep must still find it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ballistics_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hit_head.hpp"
#include "game/ballistics/status.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {
namespace {

// The shared fixture plus one helper: place() instantiates a shipped prefab, by default 100 m down
// +Z, and runs two frames before returning it, so the tests look at a character whose components
// have already been updated. The world keeps ownership of the returned object.
class CharacterPrefabsTest : public BallisticsTest {
 protected:
  GameObject& place(const std::string& prefab, Vec3 at = Vec3(0, 0, 100)) {
    GameObject* c = world->instantiate(shipped(prefab), at, Quat(1, 0, 0, 0));
    run(2);
    return *c;
  }
};

const char* const kBodyParts[] = {"Hips/Spine/Torso", "Hips/LeftLeg/LeftThigh", "Hips/RightLeg/RightThigh"};

// All five characters are checked in one world, one after the other at the same spot, so each is
// destroyed before the next is placed.
TEST_F(CharacterPrefabsTest, ReceiversAndTagsWhereTheRifleAndTheBulletLookForThem) {
  struct Case {
    const char* prefab;
    const char* rootTag;
    const char* headTag;
    const char* bodyTag;
    bool headIsHitHead;
    bool status;
  } cases[] = {
      {"enemy", "Untagged", "Head", "Enemy", false, false},
      {"boss", "Boss", "BossHead", "BossBody", false, false},
      {"civilian", "Civilian", "Civilian", "Civilian", true, true},
      {"civilian_woman", "Civilian", "Civilian", "Civilian", true, true},
      {"civilian_suit", "Civilian", "Civilian", "Civilian", true, true},
  };
  for (const Case& c : cases) {
    GameObject& ch = place(c.prefab);
    EXPECT_EQ(ch.tag(), c.rootTag) << c.prefab;
    EXPECT_NE(ch.getComponent<Hit_Body>(), nullptr) << c.prefab;
    auto* rb = ch.getComponent<Rigidbody>();
    // The asserts guard pointers that later lines dereference; they end the whole test, while a
    // failed EXPECT goes on to the next check.
    ASSERT_NE(rb, nullptr) << c.prefab;
    EXPECT_TRUE(rb->isKinematic) << c.prefab;
    EXPECT_NE(ch.getComponent<Animator>(), nullptr) << c.prefab;
    EXPECT_NE(ch.getComponent<PathMover>(), nullptr) << c.prefab;
    // Compared as presence against the flag, so a Status on an enemy fails just as a missing one
    // on a civilian does.
    EXPECT_EQ(ch.getComponent<Status>() != nullptr, c.status) << c.prefab;

    Transform* head = ch.transform().find("Hips/Spine/Head");
    ASSERT_NE(head, nullptr) << c.prefab;
    EXPECT_EQ(head->gameObject().tag(), c.headTag) << c.prefab;
    EXPECT_NE(head->gameObject().getComponent<Collider>(), nullptr) << c.prefab;
    // The lookup by base type also finds a Hit_Head, which is why the cast is needed to tell the
    // two apart.
    auto* headReceiver = head->gameObject().getComponent<AS_BulletHiter>();
    ASSERT_NE(headReceiver, nullptr) << c.prefab;
    EXPECT_EQ(dynamic_cast<Hit_Head*>(headReceiver) != nullptr, c.headIsHitHead) << c.prefab;
    EXPECT_TRUE(headReceiver->ParticleHit) << c.prefab << ": the bullet only makes effects for receivers with one";
    EXPECT_EQ(headReceiver->hitScript.get(), ch.getComponent<Hit_Body>()) << c.prefab;
    for (const char* path : kBodyParts) {
      Transform* part = ch.transform().find(path);
      ASSERT_NE(part, nullptr) << c.prefab << " " << path;
      EXPECT_EQ(part->gameObject().tag(), c.bodyTag) << c.prefab << " " << path;
      EXPECT_NE(part->gameObject().getComponent<Collider>(), nullptr) << c.prefab << " " << path;
      EXPECT_NE(part->gameObject().getComponent<AS_BulletHiter>(), nullptr) << c.prefab << " " << path;
    }
    world->destroy(&ch);
    run(1);
  }
}

// Sets the animator's Speed parameter by hand, with no hit and no alarm, so only the mapping from
// value to state is under test: on the enemy 3.1 gives death, 2.5 the alarm run.
TEST_F(CharacterPrefabsTest, DeathAndAlarmValuesGiveTheirPoses) {
  struct Case {
    const char* prefab;
    float speed;
    const char* state;
  } cases[] = {
      {"enemy", 3.1f, "death"},
      {"enemy", 2.5f, "alarm run"},
      {"enemy", 8.5f, "fire"},
      {"enemy", 1.0f, "walk"},
      {"enemy", 0, "idle"},
      {"boss", 3.1f, "death"},
      {"boss", 2.5f, "alarm run"},
      {"boss", 7.9f, "attack"},
      {"civilian", 3.1f, "death"},
      {"civilian", 2.5f, "panic run"},
      {"civilian_woman", 5.5f, "hostage"},
      {"civilian_suit", 3.2f, "killed"},
  };
  for (const Case& c : cases) {
    fresh();
    GameObject& ch = place(c.prefab);
    ch.getComponent<Animator>()->setFloat("Speed", c.speed);
    // Ninety frames leave time for the state to change and for the fall to finish, which the head
    // height check needs.
    run(90);
    EXPECT_EQ(ch.getComponent<Animator>()->currentState(), c.state) << c.prefab << " " << c.speed;
    // Wrapped in std::string because == on two const char pointers compares addresses. The row
    // whose state is killed gets no height check.
    if (std::string(c.state) == "death") {
      EXPECT_LT(ch.transform().find("Hips/Spine/Head")->position().y, 0.6f) << c.prefab << ": lying on the ground";
    }
  }
}

// Six bullet and character pairs, three shooters and five aim points make 90 shots, each in a
// fresh world because the counts below are exact per shot.
TEST_F(CharacterPrefabsTest, RealShotsFromAHundredMetresAndFurther) {
  struct Case {
    const char* bullet;
    const char* prefab;
    int score;
    int fails;
  } cases[] = {
      {"bullet_rifle", "enemy", 1, 0},   {"bullet_decisive", "enemy", 1, 0}, {"bullet_rifle", "boss", 1, 0},
      {"bullet_decisive", "boss", 1, 0}, {"bullet_rifle", "civilian", 0, 1}, {"bullet_rifle", "civilian_woman", 0, 1},
  };
  // Where the shots come from: level with the target 100 m away, from a rooftop 100 m away, and from a higher
  // rooftop 250 m away and off to the side, so the bullet meets each part at a slant.
  const Vec3 shooters[] = {Vec3(0, 1.7f, 0), Vec3(0, 18, 0), Vec3(30, 25, -150)};
  struct Aim {
    const char* part;
    Vec3 offset;  // from the part's pivot, metres
    bool head;
  } aims[] = {
      {"Hips/Spine/Head", Vec3(0, 0.13f, 0), true}, {"Hips/Spine/Head", Vec3(0.06f, 0.18f, 0), true},
      {"Hips/Spine/Torso", Vec3(0), false},         {"Hips/Spine/Torso", Vec3(-0.12f, 0.15f, 0), false},
      {"Hips/LeftLeg/LeftThigh", Vec3(0), false},
  };
  for (const Case& c : cases) {
    for (const Vec3& from : shooters) {
      for (const Aim& a : aims) {
        fresh();
        GameObject& ch = place(c.prefab);
        const std::string label = std::string(c.bullet) + " at " + c.prefab + " " + a.part + " from z " +
                                  std::to_string(static_cast<int>(from.z)) + ", y " +
                                  std::to_string(static_cast<int>(from.y));
        // The offsets are for an unscaled character and grow with its height: at a scale of 2 the
        // 0.13 m head offset would become 0.26 m.
        fire(from, ch.transform().find(a.part)->position() + a.offset * ch.transform().lossyScale().y,
             &shipped(c.bullet));
        // Stops as soon as the bullet is gone and gives up after 30 frames, so a bullet still
        // flying then fails the next check instead of looping for ever.
        for (int i = 0; i < 30 && bullets() > 0; ++i) run(1);
        EXPECT_EQ(bullets(), 0) << label << ": the hit ends the flight";
        auto* body = ch.getComponent<Hit_Body>();
        EXPECT_TRUE(body->isEnemyDead) << label;
        EXPECT_EQ(HudProbe::count("scorefun"), c.score) << label;
        const bool civilianHead = a.head && ch.getComponent<Status>();
        // A civilian's head receiver asks for the failure itself, after the body's own request.
        EXPECT_EQ(HudProbe::count("LevelFailDelayFuntwo"), c.fails * (civilianHead ? 2 : 1)) << label;
        if (c.score > 0) {
          // totalHit counts body hits only, so a head kill leaves it at 0 and shows up as the
          // console line instead.
          EXPECT_EQ(body->totalHit, a.head ? 0 : 1) << label;
          EXPECT_EQ(std::count(world->consoleLines().begin(), world->consoleLines().end(), "Head Shot"), a.head ? 1 : 0)
              << label;
        }
        if (civilianHead) {
          // One head hit takes 30 from 100, so the Status has not run out and ch is still valid
          // here.
          EXPECT_EQ(ch.getComponent<Status>()->hp, 70) << label;
        }
        EXPECT_NE(world->find("BloodSpurt(Clone)"), nullptr) << label;
      }
    }
  }
}

TEST_F(CharacterPrefabsTest, AShotPastTheCharacterHitsNothing) {
  GameObject& ch = place("enemy");
  // The character's root is at (0, 0, 100), so the shot is aimed at (0.8, 1.3, 100), 0.8 m to the
  // side of its centre line.
  fire(Vec3(0, 1.7f, 0), ch.transform().position() + Vec3(0.8f, 1.3f, 0), &shipped("bullet_rifle"));
  run(20);
  EXPECT_FALSE(ch.getComponent<Hit_Body>()->isEnemyDead);
  EXPECT_EQ(HudProbe::count("scorefun"), 0);
}

}  // namespace
}  // namespace sniper::test
