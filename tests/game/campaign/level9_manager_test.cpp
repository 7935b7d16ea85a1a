// The gunmen and the two policemen: the policemen break cover at 8 and 13 s and are shot down 2 s later, the second
// fall failing the level, each in game time whether the briefing's slowed time runs out or is tapped away; the
// gunmen's firing cycle, what stops it and what a gunman clears when he starts.
#include "game/campaign/level9_manager.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/missions/enemy_attack.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"

namespace sniper::test {
namespace {

// Template for one gunman, not valid scene text until gunman() has filled its three placeholders.
// His muzzle and flash are referred to by paths that begin with his own name, so two gunmen in one
// scene need different names.
constexpr const char* kGunman = R"(
  {"prefab": "enemy", "name": "%NAME%", "position": [%X%, 0, 30],
   "components": [{"type": "EnemyAttack", "Bullets": {"prefab": "gunman_round"}, "fireposition": {"ref": "%NAME%/Muzzle"},
                   "police": {"ref": "%POLICE%"}, "timeAttack": 30, "SoundGunFire": "shot_rifle2",
                   "MFlash": {"ref": "%NAME%/Flash"}}],
   "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}}}},
   "children": [{"name": "Muzzle", "position": [0.2, 1.3, 0.6]}, {"name": "Flash", "active": false}]})";

// Fills the template one placeholder at a time: with the name "Gunman 1", "%NAME%/Muzzle" becomes
// "Gunman 1/Muzzle". The police name must match an object in the same scene.
std::string gunman(const std::string& name, int x, const std::string& police) {
  std::string s = kGunman;
  for (auto [key, value] :
       {std::pair<std::string, std::string>{"%NAME%", name}, {"%X%", std::to_string(x)}, {"%POLICE%", police}}) {
    // The search starts again from the front after each replacement and ends when the key is gone,
    // so a value must not contain its own key.
    for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, key.size(), value);
  }
  return s;
}

// Builds a comma-separated list of objects without enclosing brackets, which is why whatever is
// appended has to bring its own leading comma.
std::string scene(bool withManager = true) {
  std::string s = R"(
    {"prefab": "police_officer", "name": "Police 1", "position": [-3, 0, 10],
     "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}}}}},
    {"prefab": "police_officer", "name": "Police 2", "position": [3, 0, 10],
     "overrides": {".": {"components": {"Hit_Body": {"time2On": 3600}}}}},)" +
                  gunman("Gunman 1", -4, "Police 1") + "," + gunman("Gunman 2", 4, "Police 2");
  if (withManager) {
    s += R"(, {"name": "Manager", "components": [{"type": "AudioSource", "playOnAwake": false},
               {"type": "Level9Manager", "police1": {"ref": "Police 1"}, "police2": {"ref": "Police 2"},
                "deathSound": "cry_male"}]})";
  }
  return s;
}

// The helpers are public because the stop-condition lambdas call body() through a plain
// LevelNineTest reference, where protected access would not compile.
class LevelNineTest : public MissionTest {
 protected:
  void SetUp() override { load("Level9", scene(), 8); }

 public:
  float speedOf(const std::string& who) { return component<Animator>(who).getFloat("Speed"); }
  Hit_Body& body(const std::string& who) { return component<Hit_Body>(who); }
  EnemyAttack& gunmanOf(const std::string& who) { return component<EnemyAttack>(who); }
  UserInterface& ui() { return component<UserInterface>("User Interface"); }
  // Counts the rounds in the scene at this moment, not the shots fired so far. Zero after a wait
  // therefore means that older rounds have gone and no new one has come.
  int rounds() const {
    int n = 0;
    for (GameObject* o : world->sceneObjects()) n += o->name() == "GunmanRound(Clone)";
    return n;
  }
  // Takes a moment on the level's game clock, not a duration: at 7.95 s, runTo(8.05f) runs for 0.1
  // s.
  void runTo(float seconds) { runFor(seconds - static_cast<float>(now())); }
};

// The name becomes the test's suffix, so it may hold letters, digits and underscores but no
// spaces.
struct Briefing {
  const char* name;
  bool tappedAway;
};

class LevelNineTimeline : public LevelNineTest, public ::testing::WithParamInterface<Briefing> {};

TEST_P(LevelNineTimeline, ThePolicemenFallAtTenAndFifteenSecondsAndTheSecondFallFailsTheLevel) {
  if (GetParam().tappedAway) ui().OkBtn();
  runTo(1);
  // Game time is what counts here: at a scale of 0.22 one game second takes about 4.5 unscaled
  // seconds, yet both cases must meet the same timeline.
  EXPECT_FLOAT_EQ(world->time().timeScale, GetParam().tappedAway ? 1.0f : 0.22f);
  EXPECT_FLOAT_EQ(speedOf("Gunman 1"), 8.5f);
  EXPECT_GT(rounds(), 0);

  // Each event is bracketed by a check 0.05 s before it and another 0.05 s after it.
  runTo(7.95f);
  EXPECT_NE(speedOf("Police 1"), 8.5f);
  runTo(8.05f);
  EXPECT_FLOAT_EQ(speedOf("Police 1"), 8.5f);
  runTo(9.95f);
  EXPECT_FLOAT_EQ(speedOf("Police 1"), 8.5f);
  runTo(10.05f);
  EXPECT_FLOAT_EQ(speedOf("Police 1"), 3.5f);
  // The first fall leaves the flag down and the gunmen firing; the second one raises it.
  EXPECT_FALSE(Level9Manager::policeDeath);
  EXPECT_FLOAT_EQ(speedOf("Gunman 2"), 8.5f);

  runTo(12.95f);
  EXPECT_NE(speedOf("Police 2"), 8.5f);
  runTo(13.05f);
  EXPECT_FLOAT_EQ(speedOf("Police 2"), 8.5f);
  runTo(14.95f);
  EXPECT_FALSE(Level9Manager::policeDeath);
  EXPECT_FALSE(ui().isInvoking("LevelFailfun"));
  runTo(15.05f);
  EXPECT_FLOAT_EQ(speedOf("Police 2"), 3.5f);
  EXPECT_TRUE(Level9Manager::policeDeath);
  // At the second fall the failure is merely a pending call, so levelFailBool is not checked until
  // 17 s.
  EXPECT_TRUE(ui().isInvoking("LevelFailfun"));
  runTo(15.2f);
  EXPECT_FLOAT_EQ(speedOf("Gunman 1"), 9.5f);  // he holds his fire
  runTo(17);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(ui().failCause(), FailCause::PoliceKilled);
}

INSTANTIATE_TEST_SUITE_P(, LevelNineTimeline,
                         ::testing::Values(Briefing{"BriefingRunsOut", false}, Briefing{"BriefingTapped", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelNineTest, OneGunmanDownIsNoWinAndBothDownSpareTheSecondPoliceman) {
  ui().OkBtn();
  runTo(5);
  body("Gunman 1").HeadShotFun();
  EXPECT_EQ(UserInterface::score, 1000);
  EXPECT_FALSE(UserInterface::levelCompBool);
  runTo(10.05f);
  EXPECT_FLOAT_EQ(speedOf("Police 1"), 3.5f);  // the level is not decided: the first policeman still falls

  // He dies after the first fall at 10 s and before the second policeman breaks cover at 13 s.
  // That policeman still runs out, and the win prevents his fall at 15 s.
  body("Gunman 2").HeadShotFun();
  EXPECT_TRUE(UserInterface::levelCompBool);
  runTo(15.5f);
  EXPECT_FLOAT_EQ(speedOf("Police 2"), 8.5f);
  EXPECT_FALSE(Level9Manager::policeDeath);
  runTo(17);
  EXPECT_FALSE(UserInterface::levelFailBool);
}

TEST_F(LevelNineTest, ADecidedLevelSparesBothPolicemenAndTheLateRequestChangesNothing) {
  ui().OkBtn();
  // At 9 s the first policeman is out of cover but not yet shot, so the lost level has to stop
  // both falls, at 10 s and at 15 s.
  runTo(9);
  UserInterface::levelFailBool = true;  // lost already: a civilian was hit
  runTo(15.5f);
  EXPECT_FLOAT_EQ(speedOf("Police 1"), 8.5f);
  EXPECT_FLOAT_EQ(speedOf("Police 2"), 8.5f);
  EXPECT_FALSE(Level9Manager::policeDeath);
}

// Each of the four stop conditions ends the gunman's cycle: no further shot, no further cycle.
TEST_F(LevelNineTest, TheGunmanStopsFiringOnEachStopCondition) {
  const std::pair<const char*, void (*)(LevelNineTest&)> conditions[] = {
      {"level failed", [](LevelNineTest&) { UserInterface::levelFailBool = true; }},
      {"level completed", [](LevelNineTest&) { UserInterface::levelCompBool = true; }},
      {"decisive shot on its way", [](LevelNineTest&) { Gun::enemyDeathConform = true; }},
      {"shot dead", [](LevelNineTest& t) { t.body("Gunman 1").HeadShotFun(); }},
  };
  for (const auto& [name, stop] : conditions) {
    SCOPED_TRACE(name);
    // No manager is loaded, so no policeman's fall can interfere and the condition under test acts
    // alone. Each case starts with a new gunman.
    load("Level9", gunman("Gunman 1", -4, "Police 1") + R"(, {"prefab": "police_officer", "name": "Police 1"})", 8);
    ui().OkBtn();
    runTo(2);
    // Without a running cycle the checks below would pass without proving anything.
    ASSERT_TRUE(gunmanOf("Gunman 1").isInvoking("fire"));
    stop(*this);
    step(3);
    EXPECT_FALSE(gunmanOf("Gunman 1").isInvoking("fire"));
    EXPECT_FALSE(gunmanOf("Gunman 1").isInvoking("bulletInstantiate"));
    // Gives rounds already in flight time to disappear before the count.
    runFor(1.6f);
    EXPECT_EQ(rounds(), 0);
  }
}

TEST_F(LevelNineTest, AfterThePoliceAreDownTheGunmanHoldsHisFireButKeepsHisCycle) {
  ui().OkBtn();
  runTo(3);
  // Set by hand at 3 s, long before the manager would do it at 15 s. Unlike the four stop
  // conditions, this flag leaves the next "fire" call pending.
  Level9Manager::policeDeath = true;
  runFor(1.6f);
  EXPECT_EQ(rounds(), 0);
  EXPECT_FLOAT_EQ(speedOf("Gunman 2"), 9.5f);
  EXPECT_TRUE(gunmanOf("Gunman 2").isInvoking("fire"));
}

TEST_F(LevelNineTest, AGunmanStartingOnADecidedLevelClearsTheFlagsAndFiresAgain) {
  ui().OkBtn();
  runTo(2);
  UserInterface::levelCompBool = UserInterface::levelFailBool = Gun::enemyDeathConform = true;
  Level9Manager::policeDeath = true;
  step(3);
  // The copy goes through its own start while all four flags are up, which is what clears them.
  GameObject* copy = world->instantiate(*object("Gunman 2"));
  step(2);
  EXPECT_FALSE(UserInterface::levelCompBool || UserInterface::levelFailBool || Gun::enemyDeathConform ||
               Level9Manager::policeDeath);
  // Read from the copy itself, since looking up "Gunman 2" by name is how the original was found.
  // He aims first at 7.5 and is firing at 8.5 a second later.
  EXPECT_FLOAT_EQ(copy->getComponent<Animator>()->getFloat("Speed"), 7.5f);  // taking aim
  runFor(1);
  EXPECT_FLOAT_EQ(copy->getComponent<Animator>()->getFloat("Speed"), 8.5f);
  EXPECT_TRUE(copy->getComponent<EnemyAttack>()->isInvoking("fire"));
}

}  // namespace
}  // namespace sniper::test
