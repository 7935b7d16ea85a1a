// The street killer's scene: the run at 3 s, the marker that stops him and his shot at the civilian, the 15 s limit,
// each in game time whether the briefing's slowed time is left to run out or tapped away at once.
#include "game/campaign/levelseven.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/campaign/levelseven07.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper::test {
namespace {

// The killer (root "Boss") stands 30 m up the street; the civilian strolls near the marker.
constexpr const char* kScene = R"(
  {"prefab": "boss", "name": "Killer", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600},
     "PathMover": {"enabled": true, "route": [[0, 0, 30], [0, 0, 2]], "speed": 0}}}}},
  {"prefab": "civilian_woman", "name": "Victim", "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600},
     "PathMover": {"enabled": true, "route": [[4, 0, 0], [4, 0, 10]], "speed": 0.8}}}}},
  {"name": "Marker", "components": [
     {"type": "BoxCollider", "isTrigger": true}, {"type": "AudioSource", "playOnAwake": false},
     {"type": "levelseven", "bossGO": {"ref": "Killer"}, "civilianSpline": {"ref": "Victim"}, "fireSound": "shot_rifle2"}]},
  {"name": "Limit", "components": [
     {"type": "levelseven07", "EnemuAnim": {"ref": "Killer"}, "CilivianAnim": {"ref": "Victim"}}]},
  {"name": "Stranger", "children": [{"name": "Leg", "tag": "Boss", "components": [{"type": "BoxCollider"}]}]})";

class LevelSevenTest : public MissionTest {
 protected:
  void SetUp() override { load("Level7", kScene, 3); }

  float speedOf(const std::string& who) { return component<Animator>(who).getFloat("Speed"); }
  PathMover& mover(const std::string& who) { return component<PathMover>(who); }
  Hit_Body& body(const std::string& who) { return component<Hit_Body>(who); }
  UserInterface& ui() { return component<UserInterface>("User Interface"); }
  // A contact as the physics reports it: one of the toucher's colliders.
  void touch(const std::string& who) {
    auto* c = object(who)->getComponentInChildren<Collider>(true);
    ASSERT_NE(c, nullptr) << who;
    component<levelseven>("Marker").onTriggerEnter(*c);
  }
  // From the start of the level, `seconds` of game time.
  void runTo(float seconds) { runFor(seconds - static_cast<float>(now())); }
};

struct Briefing {
  const char* name;
  bool tappedAway;  // the player closes the briefing at once: time runs at 1 from the first frame
};

class LevelSevenTimeline : public LevelSevenTest, public ::testing::WithParamInterface<Briefing> {};

TEST_P(LevelSevenTimeline, TheRunComesAtThreeSecondsAndTheLimitFailsAtSixteenAndAHalf) {
  if (GetParam().tappedAway) ui().OkBtn();
  runTo(1);
  EXPECT_FLOAT_EQ(world->time().timeScale, GetParam().tappedAway ? 1.0f : 0.22f);

  runTo(2.95f);
  EXPECT_FLOAT_EQ(mover("Killer").currentSpeed(), 0);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 0);
  runTo(3.05f);
  EXPECT_FLOAT_EQ(mover("Killer").currentSpeed(), 5.9f);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 2.9f);
  EXPECT_FLOAT_EQ(speedOf("Victim"), 1.5f);

  mover("Killer").pause();  // held short of the marker: only the limit is left
  runTo(14.95f);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 2.9f);
  EXPECT_FALSE(ui().isInvoking("LevelFailfun"));
  runTo(15.05f);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 0.3f);
  EXPECT_FLOAT_EQ(speedOf("Victim"), 3.3f);
  runTo(16.45f);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runTo(16.6f);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(ui().failCause(), FailCause::OutOfTime);
}

INSTANTIATE_TEST_SUITE_P(, LevelSevenTimeline,
                         ::testing::Values(Briefing{"BriefingRunsOut", false}, Briefing{"BriefingTapped", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSevenTest, OnlyTheBossRootStopsAtTheMarkerAndHeShootsTheCivilianHalfASecondLater) {
  runTo(4);
  touch("Victim");
  touch("Stranger/Leg");  // a part tagged "Boss" under another root
  EXPECT_FALSE(levelseven::touchbody);
  EXPECT_TRUE(mover("Killer").isMoving());

  touch("Killer");
  EXPECT_TRUE(levelseven::touchbody);
  EXPECT_FALSE(mover("Killer").isMoving());
  EXPECT_FLOAT_EQ(mover("Killer").currentSpeed(), 0);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 7.9f);
  touch("Killer");
  EXPECT_EQ(logged("Here Enter : Boss"), 1);

  runFor(0.45f);
  EXPECT_FALSE(body("Victim").isEnemyDead);
  runFor(0.1f);
  EXPECT_TRUE(body("Victim").isEnemyDead);
  EXPECT_TRUE(Hit_Body::civiliankillsound);
  EXPECT_FALSE(mover("Victim").isMoving());
  const Vec3 facing = object("Killer")->transform().forward();
  const Vec3 toVictim = object("Victim")->transform().position() - object("Killer")->transform().position();
  EXPECT_GT(glm::dot(glm::normalize(Vec3(facing.x, 0, facing.z)), glm::normalize(Vec3(toVictim.x, 0, toVictim.z))),
            0.99f);
  runFor(1.4f);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runFor(0.2f);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(ui().failCause(), FailCause::HostageKilled);
}

TEST_F(LevelSevenTest, AKillerShotBeforeHisAttackSparesTheCivilianAndStaysDownAtTheLimit) {
  runTo(4);
  touch("Killer");
  runFor(0.3f);
  body("Killer").HeadShotFun();
  runFor(0.3f);
  EXPECT_FALSE(body("Victim").isEnemyDead);
  EXPECT_FALSE(Hit_Body::civiliankillsound);
  EXPECT_FALSE(mover("Killer").isMoving());
  EXPECT_TRUE(UserInterface::levelCompBool);

  runTo(15.5f);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 3.1f);
  EXPECT_NE(speedOf("Victim"), 3.3f);
  runTo(17);
  EXPECT_FALSE(UserInterface::levelFailBool);
}

TEST_F(LevelSevenTest, AKillerShotBeforeHisRunStaysDownAndTheAlarmKeepsTheCivilianRunning) {
  ui().OkBtn();
  runTo(2);
  body("Killer").HeadShotFun();
  EXPECT_FLOAT_EQ(speedOf("Victim"), 2.5f);  // the alarm
  runTo(3.5f);
  EXPECT_FLOAT_EQ(speedOf("Killer"), 3.1f);
  EXPECT_FALSE(mover("Killer").isMoving());
  EXPECT_FLOAT_EQ(speedOf("Victim"), 2.5f);
}

}  // namespace
}  // namespace sniper::test
