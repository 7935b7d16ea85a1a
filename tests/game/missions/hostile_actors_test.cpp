// The drone, its bullets, the boss with his hostage and the attackers closing in on a civilian.
#include <gtest/gtest.h>

#include "game/ambient/disable_blood.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/hud/typer_effect_level3.hpp"
#include "game/missions/attack_on_civilian.hpp"
#include "game/missions/civilian_killr.hpp"
#include "game/missions/drone_attack.hpp"
#include "game/missions/dronebulletmanage.hpp"
#include "game/weapon/gun.hpp"
#include "mission_fixture.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"
#include "platform/gui/text.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper::test {
namespace {

// Scene objects as a JSON fragment with no comma after the last one, so a test can append more
// with a leading comma. The player's trigger box is the collider handed to a bullet's contact
// handler, and timeAttack 3 puts the drone's first round 3 s after loading.
const std::string kDroneStage = R"(
  {"name": "Player", "components": [{"type": "BoxCollider", "isTrigger": true}]},
  {"name": "FirePosition1", "position": [0, 0, 10]}, {"name": "FirePosition2", "position": [0, 0, -10]},
  {"name": "Drone", "components": [{"type": "DroneAttack", "Bullets": {"prefab": "drone_bullet"}, "timeAttack": 3}]})";

class HostileTest : public MissionTest {
 protected:
  int droneBullets() const {
    int n = 0;
    for (GameObject* o : world->sceneObjects()) n += o->getComponent<dronebulletmanage>() ? 1 : 0;
    return n;
  }
  // A drone bullet made now, touching the player.
  void hitPlayer() {
    // The round comes from the drone's own Bullets reference, so the stage loaded must hold both a
    // "Drone" and a "Player"; there is no need to wait for the drone to fire.
    GameObject* b = world->instantiate(*world->find("Drone")->getComponent<DroneAttack>()->Bullets.get());
    step();
    // The contact handler is called directly, so the outcome does not depend on where the bullet
    // flies or whether physics reports an overlap. A frame passes before it and another after it,
    // ahead of the caller's checks.
    b->getComponent<dronebulletmanage>()->onTriggerEnter(*world->find("Player")->getComponent<Collider>());
    step();
  }
};

TEST_F(HostileTest, ADroneBulletTakesItsScenesDamage) {
  // Health is what one hit leaves of 100: 97 means the bullet took 3, 99 means 1, and 100 marks a
  // scene where drones take nothing.
  const struct {
    const char* scene;
    int health;
  } cases[] = {{"Level1", 97}, {"Level2", 99},  {"Level3", 97}, {"Level4", 98},
               {"Level5", 98}, {"Level6", 100}, {"Level9", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Each case loads afresh, so damage does not add up: Level2 expects 99 right after Level1
    // ended at 97.
    load(c.scene, kDroneStage);
    hitPlayer();
    EXPECT_EQ(UserInterface::healthOfPlayer, c.health);
    // The blood flag follows real damage: it must stay clear in Level6 and Level9, where the hit
    // costs nothing.
    EXPECT_EQ(DisableBlood::blood, c.health < 100);
    EXPECT_FALSE(dronebulletmanage::dronebulletkilled);
  }
}

TEST_F(HostileTest, NoDamageWhileTheBulletCameraRunsOrAfterTheDecisiveShot) {
  // An object carrying the tag is enough to stand for the running bullet camera; no real camera is
  // needed.
  load("Level2", kDroneStage + R"(, {"name": "Cam", "tag": "myActionCam"})");
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 100);
  // With the camera gone, the decisive flag set next is the one thing left that can hold the
  // damage back. The step at the start of hitPlayer gives the removal a frame before the contact.
  world->destroy(world->find("Cam"));
  Gun::enemyDeathConform = true;
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 100);
  // The control: with both conditions lifted the same hit takes its usual 1, which shows the two
  // results of 100 came from the conditions and not from a bullet that does nothing.
  Gun::enemyDeathConform = false;
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 99);
}

TEST_F(HostileTest, SpentHealthFailsTheLevelEvenWhereDronesTakeNothing) {
  load("Level6", kDroneStage);
  runFor(1.6f);
  // Health is emptied by hand because a Level6 bullet takes none. The contact must notice the zero
  // by itself, even though it did not cause it.
  UserInterface::healthOfPlayer = 0;
  hitPlayer();
  EXPECT_TRUE(dronebulletmanage::dronebulletkilled);
  runFor(0.2f);
  EXPECT_TRUE(failShown());
  EXPECT_TRUE(active("User Interface/Overlay/Level Failed/Window/Reasons/Health Empty"));

  // A completed level is not failed by a drone, nor hurt by it.
  load("Level2", kDroneStage, 1, true);
  UserInterface::levelCompBool = true;
  // One point is exactly what a Level2 hit takes, so a hit that still counted would empty the
  // health and fail the level.
  UserInterface::healthOfPlayer = 1;
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 1);
  runFor(0.5f);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_TRUE(dronebulletmanage::dronebulletkilled);  // kept for the whole run
}

TEST_F(HostileTest, TheSparksOfAFatalHitGoOnceTheRicochetIsOver) {
  load("Level6", kDroneStage);
  // The object list is fetched again on each call, since the count is compared before and after
  // the sparks are removed.
  const auto sparks = [this] {
    const std::vector<GameObject*> objects = world->sceneObjects();
    return std::count_if(objects.begin(), objects.end(),
                         [](const GameObject* o) { return o->name() == "Sparks(Clone)"; });
  };
  UserInterface::healthOfPlayer = 0;
  hitPlayer();
  EXPECT_EQ(sparks(), 1);
  // The two waits bracket the lifetime: still there 6.5 s after the hit, gone by 7.1 s.
  runFor(6.5f);
  EXPECT_EQ(sparks(), 1);
  runFor(0.6f);
  EXPECT_EQ(sparks(), 0);
}

TEST_F(HostileTest, TheDroneFiresEveryThirdOfASecondWhileThePlayerIsOnAndBulletsFanOut) {
  load("Level2", kDroneStage);
  // 2.9 s and then 3.1 s fall on either side of the 3 s in timeAttack, so the count goes from 0 to
  // 1.
  runFor(2.9f);
  EXPECT_EQ(droneBullets(), 0);
  runFor(0.2f);
  EXPECT_EQ(droneBullets(), 1);
  // Each 0.35 s wait is a little longer than the third of a second between rounds and takes in
  // just one more: rounds at about 3.33, 3.67 and 4.0 s, checks at 3.45, 3.8 and 4.15 s.
  runFor(0.35f);
  EXPECT_EQ(droneBullets(), 2);
  // Offsets run 0, +1, -1 and round again, carried from bullet to bullet.
  EXPECT_FLOAT_EQ(dronebulletmanage::anglechange, 1);
  runFor(0.35f);
  EXPECT_FLOAT_EQ(dronebulletmanage::anglechange, -1);
  runFor(0.35f);
  EXPECT_FLOAT_EQ(dronebulletmanage::anglechange, 0);
  runFor(2);
  // Three rounds a second, each living 2 s, give at most 3 x 2 = 6 at once.
  EXPECT_LE(droneBullets(), 6);  // each goes 2 s after it was made
  world->find("Player")->setActive(false);
  // Counted before another frame runs. After 1 s the older rounds have expired with none replacing
  // them, and after 3 s even the youngest has outlived its 2 s.
  const int before = droneBullets();
  runFor(1);
  EXPECT_LT(droneBullets(), before);
  runFor(2);
  EXPECT_EQ(droneBullets(), 0);  // silent without a player
}

// Once the level is decided, either way, the drone holds its fire and a round already on its way takes nothing.
TEST_F(HostileTest, TheDroneHoldsItsFireOnceTheLevelIsDecided) {
  // Pointers to the two static flags let one body cover both endings.
  for (bool* decided : {&UserInterface::levelFailBool, &UserInterface::levelCompBool}) {
    SCOPED_TRACE(decided == &UserInterface::levelFailBool ? "failed" : "complete");
    load("Level3", kDroneStage);
    runFor(3.1f);
    ASSERT_EQ(droneBullets(), 1) << "the drone opens fire";
    // A second round, made by hand, is kept for a contact staged after the level is decided.
    GameObject* inFlight = world->instantiate(*world->find("Drone")->getComponent<DroneAttack>()->Bullets.get());
    step();
    *decided = true;
    inFlight->getComponent<dronebulletmanage>()->onTriggerEnter(*world->find("Player")->getComponent<Collider>());
    // 3 s outlasts the 2 s life of both rounds, so a count of zero means that nothing new was
    // fired. Health of 100 is telling too, as a Level3 hit would otherwise leave 97.
    runFor(3);
    EXPECT_EQ(droneBullets(), 0) << "no more rounds";
    EXPECT_EQ(UserInterface::healthOfPlayer, 100);
    EXPECT_FALSE(DisableBlood::blood);
  }
}

// Flash and blood start inactive, so finding them active later proves the shot switched them on.
// Both figures carry an Animator, whose Speed value shows their current state, and a Hit_Body,
// through which a test can mark the boss dead.
const std::string kHostage = R"(
  {"name": "Boss", "components": [{"type": "Animator"}, {"type": "Hit_Body"}]},
  {"name": "Hostage", "components": [{"type": "Animator"}, {"type": "Hit_Body"}]},
  {"name": "Flash", "active": false}, {"name": "Hostage Blood", "active": false},
  {"name": "Execution", "components": [{"type": "AttackOnCivilian", "bossAnimGO": {"ref": "Boss"},
     "civilianAnimGO": {"ref": "Hostage"}, "muzzleFlash": {"ref": "Flash"}, "blood": {"ref": "Hostage Blood"}}]})";

TEST_F(HostileTest, TheBossShootsTheHostageAtTwentyOneSecondsWhichFailsLevelsTwoAndSixAndOnlyAlarmsLevelThree) {
  const struct {
    const char* scene;
    bool fails;
  } kCases[] = {{"Level2", true}, {"Level3", false}, {"Level6", true}};
  for (const auto& [scene, fails] : kCases) {
    SCOPED_TRACE(scene);
    load(scene, kHostage);
    EXPECT_FLOAT_EQ(component<Animator>("Boss").getFloat("Speed"), 4.5f);
    EXPECT_FLOAT_EQ(component<Animator>("Hostage").getFloat("Speed"), 5.5f);
    // 20.9 s and then 21.05 s bracket the shot at 21 s.
    runFor(20.9f);
    EXPECT_FALSE(component<AttackOnCivilian>("Execution").deadbool);
    runFor(0.15f);
    EXPECT_TRUE(component<AttackOnCivilian>("Execution").deadbool);
    EXPECT_TRUE(active("Flash"));
    EXPECT_TRUE(active("Hostage Blood"));
    EXPECT_FLOAT_EQ(component<Animator>("Hostage").getFloat("Speed"), 3.5f);
    EXPECT_FALSE(UserInterface::CautionBool);
    // By 21.7 s the flash is out and the alarm raised; by 21.9 s the level has failed where the
    // scene calls for it. The alarm comes in all three scenes, the failure in two.
    runFor(0.65f);
    EXPECT_FALSE(active("Flash"));
    EXPECT_TRUE(UserInterface::CautionBool);
    runFor(0.2f);
    EXPECT_EQ(UserInterface::levelFailBool, fails);
  }
}

TEST_F(HostileTest, ABossKilledFirstSparesTheHostage) {
  load("Level2", kHostage);
  runFor(10);
  // Setting the flag is all the execution needs to see; no shot is played. The 10 s and 12 s
  // together reach 22 s, past the moment the hostage would have been shot.
  component<Hit_Body>("Boss").isEnemyDead = true;
  runFor(12);
  EXPECT_FALSE(component<AttackOnCivilian>("Execution").deadbool);
  EXPECT_FLOAT_EQ(component<Animator>("Hostage").getFloat("Speed"), 6.5f);
  // The text must match the logged message letter for letter. A count of 1 also shows it is not
  // repeated on each frame the boss stays dead.
  EXPECT_EQ(logged("Aniamtion"), 1);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_FALSE(active("Flash"));
}

TEST_F(HostileTest, TheFixedTextIsTypedLetterByLetter) {
  load("Level3", R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Label", "components": [{"type": "UiRect"}, {"type": "Text", "text": ">"}]},
    {"name": "Typer", "components": [{"type": "TyperEffectLevel3", "AllText": {"ref": "Canvas/Label"},
                                      "message": "ABC", "letterPause": 0.5}]}]})");
  // The message is added to the text already in the label, and its first letter is there as soon
  // as the scene has loaded. The rest follow 0.5 s apart, B at 0.5 s and C at 1 s, and the last
  // wait shows that typing stops there.
  EXPECT_EQ(component<Text>("Canvas/Label").text, ">A");
  runFor(0.5f);
  EXPECT_EQ(component<Text>("Canvas/Label").text, ">AB");
  runFor(2);
  EXPECT_EQ(component<Text>("Canvas/Label").text, ">ABC");
}

// The attackers and the man they are after, found by their names; the component's own scene values are the flames
// and the attack point.
const std::string kKillers = R"(
  {"name": "Player"},
  {"name": "enemyTransform1", "position": [0, 0, 0], "children": [{"name": "Flame", "position": [0, 1.3, 0.5]}]},
  {"name": "enemyTransform2", "position": [6, 0, 0], "children": [{"name": "Flame", "position": [0, 1.3, 0.5]}]},
  {"prefab": "civilian", "name": "TargetMaleCivilian", "position": [0, 0, 20]},
  {"name": "Attack Point", "position": [10, 0, 0]},
  {"name": "Killers", "components": [{"type": "CivilianKillr", "mFlame1": {"ref": "enemyTransform1/Flame"},
     "mFlame2": {"ref": "enemyTransform2/Flame"}, "attack1Endpoint": {"ref": "Attack Point"}}]})";

TEST_F(HostileTest, TheFirstAttackerTurnsOnTheManOnceAtHisPointOrWithinFiveMetresOfHim) {
  // Against the point at (10, 0, 0), x = 7.9 is 2.1 m short, while (8.6, 0, 0.8) is about 1.6 m
  // away. Against the man at z = 20, 14.9 leaves 5.1 m and 15.2 leaves 4.8 m. Each pair stays far
  // from the other target, so one condition is tried at a time.
  const struct {
    const char* how;
    Vec3 close, near;  // just outside the reach, then inside it
  } kCases[] = {{"at the attack point", {7.9f, 0, 0}, {8.6f, 0, 0.8f}},
                {"beside the man", {0, 0, 14.9f}, {0, 0, 15.2f}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    load("Level19", kKillers);
    Transform& attacker = object("enemyTransform1")->transform();
    attacker.setPosition(c.close);
    step();
    EXPECT_FALSE(component<CivilianKillr>("Killers").enemyAttack1);
    attacker.setPosition(c.near);
    // Turned towards +x, away from the man, so the facing check below cannot pass on the direction
    // he already had. Beside the man, an unturned attacker would look along +z, straight at him.
    attacker.setEulerAngles({0, 90, 0});
    step(2);
    ASSERT_TRUE(component<CivilianKillr>("Killers").enemyAttack1);
    // Height is left out, as he turns on the level; a dot product above 0.999 allows about 2.5
    // degrees of error.
    const Vec3 toMan = glm::normalize(Vec3(0, 0, 20) - Vec3(c.near.x, 0, c.near.z));
    EXPECT_GT(glm::dot(attacker.forward(), toMan), 0.999f) << "he faces the man";
    // Over 40 m from both the man and the attack point, so the flag can stay set only by being
    // kept, not by being worked out again.
    attacker.setPosition({40, 0, 40});
    step();
    EXPECT_TRUE(component<CivilianKillr>("Killers").enemyAttack1) << "for good";
  }
}

// The scene's event reports the killing, here half a second in, before the HUD has been taken (2 s): the man falls,
// the flames go out, the player is switched off and the level fails on the fast path, once for any number of calls.
TEST_F(HostileTest, TheCiviliansDeathSwitchesThePlayerOffAndFailsTheLevelOnce) {
  load("Level19", kKillers);
  runFor(0.5f);
  CivilianKillr& killers = component<CivilianKillr>("Killers");
  killers.civiliandeath();
  killers.civiliandeath();
  EXPECT_EQ(logged("kill me"), 1);
  EXPECT_FALSE(active("Player"));
  EXPECT_FALSE(active("enemyTransform1/Flame"));
  EXPECT_FALSE(active("enemyTransform2/Flame"));
  // Checked before any more time runs, because the failure that follows clears this flag.
  EXPECT_TRUE(Hit_Body::civiliankillsound);
  EXPECT_FLOAT_EQ(component<Animator>("TargetMaleCivilian").getFloat("Speed"), 3.1f);
  EXPECT_TRUE(component<Hit_Body>("TargetMaleCivilian").isEnemyDead);
  runFor(0.2f);
  EXPECT_TRUE(failShown());
  EXPECT_TRUE(active("User Interface/Overlay/Level Failed/Window/Reasons/Civilian Killed"));
  EXPECT_FALSE(Hit_Body::civiliankillsound) << "spent by the failure";
  EXPECT_EQ(logged("kill me"), 1);

  // With the decisive shot on its way the request is held: the shot decides.
  load("Level19", kKillers);
  // This time the call comes after the 2 s mark at which the HUD is taken, so the request goes the
  // ordinary way and not the fast one.
  runFor(2.5f);
  Gun::enemyDeathConform = true;
  component<CivilianKillr>("Killers").civiliandeath();
  // A full second is well beyond the 0.2 s in which the failure showed above, so a request that
  // was not held would be visible by now.
  runFor(1);
  EXPECT_FALSE(failShown());
}

TEST_F(HostileTest, AManWhoseBodyPlaysClipsPlaysHisDeathClip) {
  // The man has an Animation in place of an Animator and a Hit_Body, and the flames and attack
  // point are left unset, so the death must work without them. With playAutomatically off, the
  // clip can be playing only because the call started it.
  load("Level19", R"({"name": "Player"}, {"name": "enemyTransform1"},
    {"name": "TargetMaleCivilian", "components": [{"type": "Animation", "playAutomatically": false,
       "clips": [{"name": "maleDeath01", "length": 1.2, "wrap": "ClampForever"}]}]},
    {"name": "Killers", "components": [{"type": "CivilianKillr"}]})");
  component<CivilianKillr>("Killers").civiliandeath();
  const AnimationState* fall = component<Animation>("TargetMaleCivilian").state("maleDeath01");
  ASSERT_NE(fall, nullptr);
  EXPECT_TRUE(fall->playing());
}

}  // namespace
}  // namespace sniper::test
