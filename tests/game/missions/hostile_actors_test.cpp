// The drone, its bullets and the boss with his hostage.
#include <gtest/gtest.h>

#include "game/ambient/disable_blood.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/hud/typer_effect_level3.hpp"
#include "game/missions/attack_on_civilian.hpp"
#include "game/missions/drone_attack.hpp"
#include "game/missions/dronebulletmanage.hpp"
#include "game/weapon/gun.hpp"
#include "mission_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/gui/text.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper::test {
namespace {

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
    GameObject* b = world->instantiate(*world->find("Drone")->getComponent<DroneAttack>()->Bullets.get());
    step();
    b->getComponent<dronebulletmanage>()->onTriggerEnter(*world->find("Player")->getComponent<Collider>());
    step();
  }
};

TEST_F(HostileTest, ADroneBulletTakesItsScenesDamage) {
  const struct {
    const char* scene;
    int health;
  } cases[] = {{"Level1", 97}, {"Level2", 99},  {"Level3", 97}, {"Level4", 98},
               {"Level5", 98}, {"Level6", 100}, {"Level9", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    load(c.scene, kDroneStage);
    hitPlayer();
    EXPECT_EQ(UserInterface::healthOfPlayer, c.health);
    EXPECT_EQ(DisableBlood::blood, c.health < 100);
    EXPECT_FALSE(dronebulletmanage::dronebulletkilled);
  }
}

TEST_F(HostileTest, NoDamageWhileTheBulletCameraRunsOrAfterTheDecisiveShot) {
  load("Level2", kDroneStage + R"(, {"name": "Cam", "tag": "myActionCam"})");
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 100);
  world->destroy(world->find("Cam"));
  Gun::enemyDeathConform = true;
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 100);
  Gun::enemyDeathConform = false;
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 99);
}

TEST_F(HostileTest, SpentHealthFailsTheLevelEvenWhereDronesTakeNothing) {
  load("Level6", kDroneStage);
  runFor(1.6f);
  UserInterface::healthOfPlayer = 0;
  hitPlayer();
  EXPECT_TRUE(dronebulletmanage::dronebulletkilled);
  runFor(0.2f);
  EXPECT_TRUE(failShown());
  EXPECT_TRUE(active("User Interface/Overlay/Level Failed/Window/Reasons/Health Empty"));

  // A completed level is not failed by a drone, nor hurt by it.
  load("Level2", kDroneStage, 1, true);
  UserInterface::levelCompBool = true;
  UserInterface::healthOfPlayer = 1;
  hitPlayer();
  EXPECT_EQ(UserInterface::healthOfPlayer, 1);
  runFor(0.5f);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_TRUE(dronebulletmanage::dronebulletkilled);  // kept for the whole run
}

TEST_F(HostileTest, TheSparksOfAFatalHitGoOnceTheRicochetIsOver) {
  load("Level6", kDroneStage);
  const auto sparks = [this] {
    const std::vector<GameObject*> objects = world->sceneObjects();
    return std::count_if(objects.begin(), objects.end(),
                         [](const GameObject* o) { return o->name() == "Sparks(Clone)"; });
  };
  UserInterface::healthOfPlayer = 0;
  hitPlayer();
  EXPECT_EQ(sparks(), 1);
  runFor(6.5f);
  EXPECT_EQ(sparks(), 1);
  runFor(0.6f);
  EXPECT_EQ(sparks(), 0);
}

TEST_F(HostileTest, TheDroneFiresEveryThirdOfASecondWhileThePlayerIsOnAndBulletsFanOut) {
  load("Level2", kDroneStage);
  runFor(2.9f);
  EXPECT_EQ(droneBullets(), 0);
  runFor(0.2f);
  EXPECT_EQ(droneBullets(), 1);
  runFor(0.35f);
  EXPECT_EQ(droneBullets(), 2);
  // Offsets run 0, +1, -1 and round again, carried from bullet to bullet.
  EXPECT_FLOAT_EQ(dronebulletmanage::anglechange, 1);
  runFor(0.35f);
  EXPECT_FLOAT_EQ(dronebulletmanage::anglechange, -1);
  runFor(0.35f);
  EXPECT_FLOAT_EQ(dronebulletmanage::anglechange, 0);
  runFor(2);
  EXPECT_LE(droneBullets(), 6);  // each goes 2 s after it was made
  world->find("Player")->setActive(false);
  const int before = droneBullets();
  runFor(1);
  EXPECT_LT(droneBullets(), before);
  runFor(2);
  EXPECT_EQ(droneBullets(), 0);  // silent without a player
}

// Once the level is decided, either way, the drone holds its fire and a round already on its way takes nothing.
TEST_F(HostileTest, TheDroneHoldsItsFireOnceTheLevelIsDecided) {
  for (bool* decided : {&UserInterface::levelFailBool, &UserInterface::levelCompBool}) {
    SCOPED_TRACE(decided == &UserInterface::levelFailBool ? "failed" : "complete");
    load("Level3", kDroneStage);
    runFor(3.1f);
    ASSERT_EQ(droneBullets(), 1) << "the drone opens fire";
    GameObject* inFlight = world->instantiate(*world->find("Drone")->getComponent<DroneAttack>()->Bullets.get());
    step();
    *decided = true;
    inFlight->getComponent<dronebulletmanage>()->onTriggerEnter(*world->find("Player")->getComponent<Collider>());
    runFor(3);
    EXPECT_EQ(droneBullets(), 0) << "no more rounds";
    EXPECT_EQ(UserInterface::healthOfPlayer, 100);
    EXPECT_FALSE(DisableBlood::blood);
  }
}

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
    runFor(20.9f);
    EXPECT_FALSE(component<AttackOnCivilian>("Execution").deadbool);
    runFor(0.15f);
    EXPECT_TRUE(component<AttackOnCivilian>("Execution").deadbool);
    EXPECT_TRUE(active("Flash"));
    EXPECT_TRUE(active("Hostage Blood"));
    EXPECT_FLOAT_EQ(component<Animator>("Hostage").getFloat("Speed"), 3.5f);
    EXPECT_FALSE(UserInterface::CautionBool);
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
  component<Hit_Body>("Boss").isEnemyDead = true;
  runFor(12);
  EXPECT_FALSE(component<AttackOnCivilian>("Execution").deadbool);
  EXPECT_FLOAT_EQ(component<Animator>("Hostage").getFloat("Speed"), 6.5f);
  EXPECT_EQ(logged("Aniamtion"), 1);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_FALSE(active("Flash"));
}

TEST_F(HostileTest, TheFixedTextIsTypedLetterByLetter) {
  load("Level3", R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Label", "components": [{"type": "UiRect"}, {"type": "Text", "text": ">"}]},
    {"name": "Typer", "components": [{"type": "TyperEffectLevel3", "AllText": {"ref": "Canvas/Label"},
                                      "message": "ABC", "letterPause": 0.5}]}]})");
  EXPECT_EQ(component<Text>("Canvas/Label").text, ">A");
  runFor(0.5f);
  EXPECT_EQ(component<Text>("Canvas/Label").text, ">AB");
  runFor(2);
  EXPECT_EQ(component<Text>("Canvas/Label").text, ">ABC");
}

}  // namespace
}  // namespace sniper::test
