// The escape point and the contact triggers: who sets them off, which failure entry they take and when.
#include <gtest/gtest.h>

#include "game/ballistics/hit_body.hpp"
#include "game/missions/accident.hpp"
#include "game/missions/check_end.hpp"
#include "game/missions/checkentlevelfive.hpp"
#include "game/missions/chk_villianend.hpp"
#include "game/missions/civilian_stop.hpp"
#include "game/missions/collisiondestroy.hpp"
#include "game/missions/end_point.hpp"
#include "game/missions/level6_anims.hpp"
#include "game/missions/level_thirteen_animn.hpp"
#include "game/missions/levelone_enemy.hpp"
#include "game/missions/lvl6villian.hpp"
#include "game/missions/stopingcar.hpp"
#include "mission_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper::test {
namespace {

// Contacts are handed straight to a handler, so a scene needs neither a collider on the marker nor
// objects that really meet. The escape point is different: its tests place or move a target and
// let time run. Both helpers assert inside a void function, so a failed assertion leaves the
// helper but not the test that called it.
class TriggerTest : public MissionTest {
 protected:
  // Leaves the briefing, so that failures come in normal time.
  void play() {
    // The briefing changes the time scale; the next line proves that it is back to 1, without
    // which the delays measured after play() would mean nothing.
    runFor(1.6f);
    ASSERT_FLOAT_EQ(world->time().timeScale, 1);
  }
  // A contact as the physics reports it: the touching collider's object.
  template <class T>
  void touch(const std::string& trigger, const std::string& other) {
    // The collider may sit on the named object itself ("Villain" in one scene) or on a child, so a
    // test can name either the part or its owner.
    auto* c = object(other)->getComponentInChildren<Collider>(true);
    ASSERT_NE(c, nullptr) << other;
    // Calling the handler directly makes its effects visible on the very next line, before any
    // time has passed. What still holds then happened at once, not through a delayed request.
    component<T>(trigger).onTriggerEnter(*c);
  }
};

// The soldier starts 1.95 m from the point, just inside the 2 m radius of this scene, and a single
// step follows the load. The tagged camera is present throughout, so a failure that respected the
// bullet camera could not show here.
TEST_F(TriggerTest, TheSoldierEscapingInLevelOneFailsAtOnceEvenUnderTheBulletCameraAndInTheFirstSeconds) {
  load("Level1", R"({"name": "Escape", "position": [0, 0, 0], "components": [{"type": "EndPoint"}]},
                    {"name": "Soldier", "position": [0, 0, 1.95]}, {"name": "Cam", "tag": "myActionCam"})",
       2);
  step();
  // The flag and the screen are checked separately because they can differ: after a completed
  // level the flag is set while no screen appears.
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_TRUE(failShown());
  EXPECT_EQ(logged("enemyescape"), 1);
  EXPECT_EQ(object("Soldier"), nullptr);
  EXPECT_FALSE(EndPoint::enemyescape);  // the failure screen played the siren and cleared it
}

TEST_F(TriggerTest, AnEscapeAfterCompletionShowsNoFailureButStillMarksTheLevelAndRemovesTheTarget) {
  load("Level1", R"({"name": "Escape", "components": [{"type": "EndPoint"}]},
                    {"name": "Soldier", "position": [0, 0, 50]})",
       2);
  // At 50 m the soldier is far outside the radius, so this time passes without an escape and the
  // level can be marked complete first.
  runFor(2.1f);
  UserInterface::levelCompBool = true;
  // 1.5 m is inside the 2 m radius, so the next steps see the escape with the completion flag
  // already set.
  object("Soldier")->transform().setPosition({0, 0, 1.5f});
  step(2);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_FALSE(failShown());
  EXPECT_EQ(object("Soldier"), nullptr);
}

// In this scene the radius is 1 m and the failure is delayed, so the escape flag comes up well
// before the failure flag.
TEST_F(TriggerTest, ADriverInRangeRequestsTheGuardedFailureTwoSecondsLaterAndEndsInOneScreen) {
  load("Level2", R"({"name": "Escape", "components": [{"type": "EndPoint"}]},
                    {"name": "Driver", "position": [0.5, 0, 0]})");
  play();
  EXPECT_TRUE(EndPoint::enemyescape);
  EXPECT_FALSE(UserInterface::levelFailBool);  // no request has come due yet
  // Long enough for the two-second request and for the short delay that the guarded entry adds
  // itself.
  runFor(2.3f);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_NE(object("Driver"), nullptr);  // he is not removed
  // The driver stays in range after the failure, so this extra time would let any further request
  // show up as a second count.
  runFor(3);
  EXPECT_EQ(UserInterface::adscallcounterr, 1);  // the repeated requests ended in one failure
}

TEST_F(TriggerTest, AtOneMetreTheDriverHasNotEscapedAndTheGuardHoldsDuringTheBulletCamera) {
  load("Level3", R"({"name": "Escape", "components": [{"type": "EndPoint"}]},
                    {"name": "Driver", "position": [1, 0, 0]})");
  play();
  runFor(3);
  EXPECT_FALSE(EndPoint::enemyescape);
  world->find("Driver")->transform().setPosition({0.9f, 0, 0});
  // The camera has to exist before the request comes due, because the guarded entry is refused
  // while it is there. Three seconds are more than the two-second delay, so the request has had
  // its chance and was turned down.
  world->createObject("Cam").setTag("myActionCam");
  runFor(3);
  EXPECT_TRUE(EndPoint::enemyescape);
  EXPECT_FALSE(UserInterface::levelFailBool);
}

// One target in range is enough: the first stands 30 m away and the second 0.3 m, and the escape
// is still noticed.
TEST_F(TriggerTest, LevelFourWatchesBothTargetsAndOtherScenesWatchNothing) {
  load("Level4", R"({"name": "Escape", "components": [{"type": "EndPoint"}]},
                    {"name": "AatankWadi_1", "position": [0, 0, 30]}, {"name": "AatankWadi_2", "position": [0.3, 0, 0]})");
  // No step lies between the load and this check, so the escape point has already measured its
  // distances by the time load() returns.
  EXPECT_TRUE(EndPoint::enemyescape);
  EXPECT_TRUE(component<EndPoint>("Escape").isInvoking("missionFail"));
  // The object called "Driver" stands right on the point, but which names are watched depends on
  // the scene, and Level7 has none. The flag left true by the first half must also be cleared by
  // the new load for the last check to hold.
  load("Level7", R"({"name": "Escape", "components": [{"type": "EndPoint"}]}, {"name": "Driver"})");
  runFor(3);
  EXPECT_FALSE(EndPoint::enemyescape);
}

// Both rounds load the scene afresh, so the officer, the soldier and the static flags start the
// same way and only the soldier's state differs.
TEST_F(TriggerTest, TheOfficerEscapingInLevelSixTakesALivingSoldierWithHimAndLeavesADeadOne) {
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead soldier" : "living soldier");
    load("Level6", R"({"name": "Escape", "components": [{"type": "EndPoint"}]},
                      {"name": "Lv6_Officer", "position": [0, 0, 40]},
                      {"name": "Soldier1", "components": [{"type": "Hit_Body"}]})");
    component<Hit_Body>("Soldier1").isEnemyDead = dead;
    // The officer starts 40 m away because the point already looks during the load; this leaves
    // room to set the soldier's state before the escape happens.
    world->find("Lv6_Officer")->transform().setPosition({0.5f, 0, 0});
    step();
    EXPECT_FALSE(active("Lv6_Officer"));
    // The two values match by design: a living soldier (dead = false) ends up inactive, a dead one
    // (dead = true) stays active where he fell.
    EXPECT_EQ(active("Soldier1"), dead);
    EXPECT_TRUE(EndPoint::enemyescape);
    // Still short of the one-second delay of this scene, so no failure may have come yet.
    runFor(0.9f);
    EXPECT_FALSE(UserInterface::levelFailBool);
    runFor(1.3f);  // the request a second after the escape, then the guarded entry's own delay
    EXPECT_TRUE(failShown());
  }
}

// Markers that watch for a root tag fire once per class and level; the touching part's own tag does not count.
TEST_F(TriggerTest, EndMarkersFireOnceOnTheRootTag) {
  // "Impostor" has the right tag on the leg but not on the root, while "Civ" and "Villain" have it
  // on the root but not on the leg. Comparing the wrong object would therefore fail in both
  // directions.
  load("Level5", R"(
    {"name": "Civilian End", "components": [{"type": "CheckEnd"}]},
    {"name": "Boss End", "components": [{"type": "Chk_Villianend"}]},
    {"name": "Civ", "tag": "Civilian", "children": [{"name": "Leg", "components": [{"type": "BoxCollider"}]}]},
    {"name": "Impostor", "children": [{"name": "Leg", "tag": "Civilian", "components": [{"type": "BoxCollider"}]}]},
    {"name": "Villain", "tag": "Boss", "children": [{"name": "Leg", "components": [{"type": "BoxCollider"}]}]})");
  play();
  touch<CheckEnd>("Civilian End", "Impostor/Leg");
  touch<Chk_Villianend>("Boss End", "Civ/Leg");
  EXPECT_FALSE(CheckEnd::touchbody);
  EXPECT_FALSE(Chk_Villianend::touchbody);
  touch<Chk_Villianend>("Boss End", "Villain/Leg");
  EXPECT_TRUE(Chk_Villianend::touchbody);
  // The contact files a request and does not fail the level itself; the failure flag follows
  // within the next 0.2 seconds.
  EXPECT_TRUE(component<UserInterface>("User Interface").isInvoking("LevelFailfun"));
  runFor(0.2f);
  EXPECT_TRUE(UserInterface::levelFailBool);
  // The two classes keep separate flags, so the boss marker having fired, and the level having
  // failed, does not stop the civilian marker from recording its own contact.
  touch<CheckEnd>("Civilian End", "Civ/Leg");
  EXPECT_TRUE(CheckEnd::touchbody);
}

TEST_F(TriggerTest, ASecondBossContactAddsNoSecondRequest) {
  load("Level5", R"({"name": "Boss End", "components": [{"type": "Chk_Villianend"}]},
                    {"name": "Villain", "tag": "Boss", "components": [{"type": "BoxCollider"}]},
                    {"name": "Cam", "tag": "myActionCam"})");
  // Leaves the briefing behind, so that the camera is the one thing holding back the first
  // request.
  play();
  touch<Chk_Villianend>("Boss End", "Villain");  // ignored by the guard, but the marker has fired
  world->destroy(world->find("Cam"));
  // Lets the destruction take effect. From here on no bullet camera blocks a request, so a missing
  // failure can come only from the marker being used up.
  step();
  touch<Chk_Villianend>("Boss End", "Villain");
  // A boss contact normally fails the level within 0.2 seconds, so a full second rules out a late
  // request.
  runFor(1);
  EXPECT_FALSE(UserInterface::levelFailBool);
}

TEST_F(TriggerTest, TheExplodingMarkerShowsTheBlastAtOnceAndFailsThreeSecondsLater) {
  // The marker's sound starts disabled and the blast inactive, so each change seen below is the
  // marker's doing. The camera stays for the whole test to show that this failure ignores it.
  load("Level5", R"({"name": "Blast Marker", "components": [{"type": "checkentlevelfive",
                       "ExplosionEffects": {"ref": "Blast"}}, {"type": "AudioSource", "enabled": false}]},
                    {"name": "Blast", "active": false},
                    {"name": "Villain", "tag": "Boss", "children": [{"name": "Torso", "tag": "Enemy",
                       "components": [{"type": "BoxCollider"}]}]},
                    {"name": "Impostor", "children": [{"name": "Torso", "tag": "Boss",
                       "components": [{"type": "BoxCollider"}]}]},
                    {"name": "Cam", "tag": "myActionCam"})");
  play();
  touch<checkentlevelfive>("Blast Marker", "Impostor/Torso");  // a part tagged "Boss" under another root
  EXPECT_FALSE(active("Blast"));
  // The torso is tagged "Enemy", but its root is tagged "Boss", and the root decides.
  touch<checkentlevelfive>("Blast Marker", "Villain/Torso");
  EXPECT_TRUE(active("Blast"));
  EXPECT_TRUE(component<AudioSource>("Blast Marker").enabled());
  // 2.9 and then 3.1 seconds after the contact enclose the three-second delay from both sides.
  runFor(2.9f);
  EXPECT_FALSE(UserInterface::levelFailBool);
  runFor(0.2f);
  EXPECT_TRUE(failShown());  // the immediate entry: the bullet camera does not hold it back
  EXPECT_EQ(component<UserInterface>("User Interface").failCause(), FailCause::BombWentOff);
  // The sound that the contact switched on is switched off again by the time the level fails.
  EXPECT_FALSE(component<AudioSource>("Blast Marker").enabled());
}

// The marker comes by the body of a boss the player has shot: nothing goes off.
TEST_F(TriggerTest, TheExplodingMarkerIgnoresADeadBoss) {
  load("Level5", R"({"name": "Blast Marker", "components": [{"type": "checkentlevelfive",
                       "ExplosionEffects": {"ref": "Blast"}}]},
                    {"name": "Blast", "active": false},
                    {"name": "Villain", "tag": "Boss", "components": [{"type": "Hit_Body"}], "children": [
                       {"name": "Torso", "tag": "Enemy", "components": [{"type": "BoxCollider"}]}]})");
  play();
  // The flag sits on the root while the contact comes from the torso, so the marker has to look
  // beyond the touching part to learn that the boss is dead.
  component<Hit_Body>("Villain").isEnemyDead = true;
  touch<checkentlevelfive>("Blast Marker", "Villain/Torso");
  EXPECT_FALSE(active("Blast"));
  // An ignored contact does not use the marker up: its fired flag stays false.
  EXPECT_FALSE(checkentlevelfive::touchbody);
  // Past the three seconds after which a blast would have failed the level.
  runFor(3.2f);
  EXPECT_FALSE(UserInterface::levelFailBool);
}

TEST_F(TriggerTest, MarkerStopsActOnWalkingMarkersOnly) {
  // All three stops drive the same animator, so the order of touches matters: each expected speed
  // differs from the one before, except where a touch must change nothing.
  load("Level13", R"(
    {"name": "Walker", "components": [{"type": "Animator"}]},
    {"name": "Civ Stop", "components": [{"type": "CivilianStop", "CivilianAnim": {"ref": "Walker"},
                                       "failCause": 10}]},
    {"name": "Villain Stop", "components": [{"type": "lvl6villian", "Enemyanimm": {"ref": "Walker"}}]},
    {"name": "Enemy Stop", "components": [{"type": "LeveloneEnemy", "EnemyAnimator": {"ref": "Walker"}}]},
    {"name": "Fatal", "components": [{"type": "LevelThirteenAnimn"}]},
    {"name": "Cube", "tag": "CubeAnim", "components": [{"type": "BoxCollider"}]},
    {"name": "Rock", "components": [{"type": "BoxCollider"}]})");
  play();
  Animator& walker = component<Animator>("Walker");
  touch<LeveloneEnemy>("Enemy Stop", "Rock");
  // One message begins with the other, so these two counts work only because logged() compares
  // whole messages.
  EXPECT_EQ(logged("Collion Occor before if"), 1);
  EXPECT_EQ(logged("Collion Occor"), 0);
  touch<LeveloneEnemy>("Enemy Stop", "Cube");
  EXPECT_FLOAT_EQ(walker.getFloat("Speed"), 0.2f);
  touch<CivilianStop>("Civ Stop", "Cube");
  EXPECT_FLOAT_EQ(walker.getFloat("Speed"), 3.2f);
  touch<lvl6villian>("Villain Stop", "Rock");
  // The speed is still what the civilian stop wrote; a reaction to the rock would have set it to
  // 0.2.
  EXPECT_FLOAT_EQ(walker.getFloat("Speed"), 3.2f);
  touch<lvl6villian>("Villain Stop", "Cube");
  EXPECT_FLOAT_EQ(walker.getFloat("Speed"), 0.2f);
  // No time has passed since the touches, so the civilian stop's request is still pending.
  EXPECT_FALSE(UserInterface::levelFailBool);
  runFor(1.05f);
  EXPECT_TRUE(failShown());  // the civilian stop fails a second after its touch, for the reason its scene gives
  // The scene's failCause of 10 reaches the failure screen as this value.
  EXPECT_EQ(component<UserInterface>("User Interface").failCause(), FailCause::VictimKilled);
}

// The runner who reaches his car: only the marker at its door ("CubeAnim") ends the level, at once and even under
// the bullet camera; anything else he brushes past is only logged.
TEST_F(TriggerTest, TheRunnerReachingTheCarDoorMarkerIsGoneAndFailsAtOnceOtherContactsOnlyLog) {
  struct Case {
    const char* tag;
    bool fails;
  };
  // Each case reloads the level, which also resets the log, the failure flag and the cause;
  // otherwise the counts of 1 and the Unknown cause could not hold after the first case.
  for (const Case& c : {Case{"CubeAnim", true}, Case{"Untagged", false}, Case{"Civilian", false},
                        Case{"Carstop", false}, Case{"Ground", false}}) {
    SCOPED_TRACE(c.tag);
    load("Level13", std::string(R"({"name": "Runner", "components": [{"type": "LevelThirteenAnimn"}]},
                                  {"name": "Cam", "tag": "myActionCam"},
                                  {"name": "Thing", "tag": ")") +
                        c.tag + R"(", "components": [{"type": "BoxCollider", "isTrigger": true}]})");
    play();
    touch<LevelThirteenAnimn>("Runner", "Thing");
    EXPECT_EQ(logged("Collion Occor before if"), 1);
    EXPECT_EQ(logged("Collion Occor"), c.fails ? 1 : 0);
    // Checked before any step, which is what makes the failure immediate.
    EXPECT_EQ(UserInterface::levelFailBool, c.fails);
    EXPECT_EQ(failShown(), c.fails);
    EXPECT_EQ(component<UserInterface>("User Interface").failCause(),
              c.fails ? FailCause::TargetEscaped : FailCause::Unknown);
    // The runner's removal becomes visible after a step, unlike the failure itself.
    step();
    EXPECT_EQ(object("Runner") == nullptr, c.fails);
  }
}

TEST_F(TriggerTest, CarSwapsHydrantAndSelfDestroyingObjects) {
  // The two swap scripts share "Car" and "Parked" but answer to different tags: "de" for the stop,
  // "Carstop" for the swap.
  load("Level2", R"(
    {"name": "Car", "components": [{"type": "BoxCollider"}]}, {"name": "Parked", "active": false},
    {"name": "Villain", "active": false}, {"name": "Steam", "active": false}, {"name": "Driver", "active": false},
    {"name": "Stop", "components": [{"type": "Stopingcar", "car1": {"ref": "Car"}, "car2": {"ref": "Parked"}}]},
    {"name": "Swap", "components": [{"type": "level6Anims", "Car1On": {"ref": "Car"}, "Car2Off": {"ref": "Parked"},
                                     "Villian": {"ref": "Villain"}}]},
    {"name": "Crash", "components": [{"type": "Accident", "SteamSpray": {"ref": "Steam"}, "driver": {"ref": "Driver"}}]},
    {"name": "Pole", "components": [{"type": "BoxCollider"}]},
    {"name": "Hydrant_1", "components": [{"type": "BoxCollider"}]},
    {"name": "Stopper", "tag": "Carstop", "components": [{"type": "BoxCollider"}]},
    {"name": "Red Car", "tag": "de", "components": [{"type": "BoxCollider"}]},
    {"name": "Glass", "components": [{"type": "collisiondestroy"}]})");
  touch<Stopingcar>("Stop", "Pole");
  EXPECT_TRUE(active("Car"));
  touch<Stopingcar>("Stop", "Red Car");
  EXPECT_EQ(logged("Car should stop"), 1);
  EXPECT_FALSE(active("Car"));
  EXPECT_TRUE(active("Parked"));

  // The cars were already exchanged by the stop above, so the villain is what tells whether this
  // script reacted.
  touch<level6Anims>("Swap", "Red Car");
  EXPECT_FALSE(active("Villain"));
  touch<level6Anims>("Swap", "Stopper");
  EXPECT_TRUE(active("Villain"));

  // The name of whatever is touched is logged, even when nothing else follows.
  touch<Accident>("Crash", "Pole");
  EXPECT_EQ(logged("OtherName Pole"), 1);
  EXPECT_FALSE(active("Steam"));
  // The hydrant has no tag of its own in this scene, so its name is what sets it apart from the
  // pole.
  touch<Accident>("Crash", "Hydrant_1");
  EXPECT_EQ(logged("ghjfthj"), 1);
  EXPECT_TRUE(active("Steam"));
  // The driver appears between 1.9 and 2.1 seconds after the crash, while the steam is there at
  // once.
  runFor(1.9f);
  EXPECT_FALSE(active("Driver"));
  runFor(0.2f);
  EXPECT_TRUE(active("Driver"));

  // The pole carries no tag and no special name, and touching it is still enough to remove the
  // glass.
  touch<collisiondestroy>("Glass", "Pole");
  step();
  EXPECT_EQ(object("Glass"), nullptr);
}

}  // namespace
}  // namespace sniper::test
