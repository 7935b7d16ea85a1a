// The car ambush and its rocket: which attacker waits, what sets it off, what stops it, and the rocket's timeline
// from the engine to the failure.
#include <gtest/gtest.h>

#include <set>

#include "game/ambient/smooth_camera_follow.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/missions/attack_on_car.hpp"
#include "game/missions/rocket_launcher.hpp"
#include "mission_fixture.hpp"
#include "platform/anim/animation.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper::test {
namespace {

// Three attackers beside a road along z; each line runs 20 m across it at z = 0, from the attacker (1) or its own
// origin (2, 3). Nothing is on the lines until a test puts it there.
const char* kAmbush = R"(
  {"name": "Player"},
  {"name": "Attacker 1", "active": false, "position": [-10, 1, 0], "components": [{"type": "Hit_Body", "scoresKill": false}]},
  {"name": "Attacker 2", "active": false, "position": [-10, 0, 30], "components": [{"type": "Hit_Body", "scoresKill": false}]},
  {"name": "Attacker 3", "active": false, "position": [-10, 0, 60], "components": [{"type": "Hit_Body", "scoresKill": false}]},
  {"name": "Origin 2", "active": false, "position": [-10, 1, 0]},
  {"name": "Origin 3", "active": false, "position": [-10, 1, 0]},
  {"name": "Point 1", "active": false, "position": [10, 1, 0]},
  {"name": "Point 2", "active": false, "position": [10, 1, 0]},
  {"name": "Point 3", "active": false, "position": [10, 1, 0]},
  {"name": "Blast", "active": false},
  {"name": "Level4Attack", "components": [{"type": "AttackOnCar",
     "enemy1": {"ref": "Attacker 1"}, "enemy2": {"ref": "Attacker 2"}, "enemy3": {"ref": "Attacker 3"},
     "enem2GO": {"ref": "Origin 2"}, "enem3GO": {"ref": "Origin 3"}, "enemy1point": {"ref": "Point 1"},
     "enemy2point": {"ref": "Point 2"}, "enemy3point": {"ref": "Point 3"}, "sparkeffect": {"ref": "Blast"}}]},
  {"name": "Rocket", "position": [0, 5, -40], "components": [{"type": "RocketLauncher", "enabled": false}]},
  {"name": "Car", "position": [0, 1, 40], "components": [{"type": "BoxCollider", "size": [2, 1, 4]}]})";

// The attackers test a line through the scene's colliders, so these tests need working physics,
// and a test sets off the ambush by moving or adding a collider instead of calling a handler.
class VehicleAttackTest : public MissionTest {
 protected:
  void SetUp() override { physics = true; }
  // The attacker is drawn while the scene loads, so the way to get a certain one is to load again
  // with the next seed. On return the matching scene is loaded and seed holds the value that
  // produced it. Running out of seeds fails the test but only leaves this helper.
  void ambush(std::uint64_t withSeed, int attacker) {
    // Draws until the seed gives the wanted attacker; the first test shows every one comes up.
    for (seed = withSeed; seed < withSeed + 200; ++seed) {
      load("Level4", kAmbush, 4);
      if (attackOnCar().intelligence == attacker) return;
    }
    FAIL() << "no seed drew attacker " << attacker;
  }
  AttackOnCar& attackOnCar() { return component<AttackOnCar>("Level4Attack"); }
  // The rocket component starts disabled in the scene, so its being enabled is the sign that the
  // ambush has launched it.
  bool rocketFired() { return component<RocketLauncher>("Rocket").enabled(); }
  // Moves the car so that its box lies across the lines.
  void driveCarOntoTheLine(const char* name = "Car") {
    // The line runs along x at y = 1, z = 0. The car's box of 2 by 1 by 4 then spans x from -1 to
    // 1, y from 0.5 to 1.5 and z from -2 to 2, so the line passes through its middle. At its
    // starting place, z = 40, it is well clear.
    object(name)->transform().setPosition({0, 1, 0});
    step(3);
  }
};

TEST_F(VehicleAttackTest, EachSeedDrawsOneAttackerAndOnlyItsObjectsComeOn) {
  std::set<int> drawn;
  for (std::uint64_t s = 1; s <= 30; ++s) {
    seed = s;
    load("Level4", kAmbush, 4);
    const int n = attackOnCar().intelligence;
    ASSERT_TRUE(n >= 1 && n <= 3) << n;
    drawn.insert(n);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(active("Attacker " + std::to_string(k)), k == n) << "seed " << s;
      EXPECT_EQ(active("Point " + std::to_string(k)), k == n) << "seed " << s;
      // Attacker 1 has no origin object, because his line starts from himself.
      if (k > 1) {
        EXPECT_EQ(active("Origin " + std::to_string(k)), k == n) << "seed " << s;
      }
    }
  }
  // Thirty seeds must bring up all three, which is also what lets the seed searches in the other
  // tests end.
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(VehicleAttackTest, OnlyAnObjectNamedEngAsTheFirstThingOnTheLineSetsTheAmbushOff) {
  struct Case {
    const char* what;
    const char* objects;  // put on the line
    bool fires;
  };
  // Name and tag are set against each other: "Eng" without a tag fires, "Taxi" with the tag "Eng"
  // does not. In the last case the line starts at x = -10 and meets the wall at -5 before the
  // engine at 0, so the engine behind it does not count.
  const Case cases[] = {
      {"the engine", R"({"name": "Eng", "tag": "Eng", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]})",
       true},
      {"the engine by name only", R"({"name": "Eng", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]})",
       true},
      {"another car",
       R"({"name": "Taxi", "tag": "Eng", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]})", false},
      {"a wall before the engine",
       R"({"name": "Wall", "tag": "scene", "position": [-5, 1, 0], "components": [{"type": "BoxCollider"}]},
          {"name": "Eng", "tag": "Eng", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]})",
       false},
  };
  // These two cover both kinds of start, the attacker himself and a separate origin; attacker 3 is
  // set up like attacker 2.
  for (int attacker : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", attacker " + std::to_string(attacker));
      seed = 1;
      std::string text = std::string(kAmbush) + ", " + c.objects;
      // The search is repeated here because ambush() loads the plain scene, without the objects of
      // the case.
      for (;; ++seed) {
        load("Level4", text, 4);
        if (attackOnCar().intelligence == attacker) break;
      }
      step(3);
      EXPECT_EQ(attackOnCar().hitbool, c.fires);
      EXPECT_EQ(rocketFired(), c.fires);
      // The player is switched off when the ambush fires and left alone otherwise.
      EXPECT_EQ(active("Player"), !c.fires);
      if (c.fires) {
        // The rocket leaves from where the line starts, or attacker 1's shoulder.
        EXPECT_NEAR(object("Rocket")->transform().position().x, -10, 1e-3);
        // Attacker 1 stands at y = 1 and his rocket starts 1.55 higher, at 2.55; attacker 2's
        // rocket starts at his origin object, at y = 1. Three steps after firing the rocket is
        // still at its start, because it waits before it flies.
        EXPECT_NEAR(object("Rocket")->transform().position().y, attacker == 1 ? 2.55 : 1, 1e-3);
      }
    }
  }
}

TEST_F(VehicleAttackTest, TheAmbushGoesOffOnceAndARemovedOrKilledAttackerTestsNoMoreLines) {
  ambush(1, 2);
  // The car does not count under its own name, so it is renamed before it is driven onto the line.
  object("Car")->setName("Eng");
  driveCarOntoTheLine("Eng");
  ASSERT_TRUE(attackOnCar().hitbool);
  // Undoes the two visible effects by hand while the car still blocks the line. A second trigger
  // would enable the rocket and switch the player off again.
  component<RocketLauncher>("Rocket").setEnabled(false);
  object("Player")->setActive(true);
  step(3);
  EXPECT_TRUE(active("Player"));  // no second trigger
  EXPECT_FALSE(rocketFired());

  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "removed");
    ambush(1, 2);
    if (killed) {
      // Kills him through his own hit handling. The scene marks the attackers with scoresKill
      // false, which is why the score stays at 0.
      component<Hit_Body>("Attacker 2").HeadShotFun();
      EXPECT_EQ(UserInterface::score, 0);  // stopping him is no part of the level's target
    } else {
      world->destroy(object("Attacker 2"));
    }
    step();
    EXPECT_TRUE(active("Origin 2"));  // the line would still start there
    object("Car")->setName("Eng");
    // The same move that set the ambush off at the start of this test, so the attacker's absence
    // or death is what keeps it quiet.
    driveCarOntoTheLine("Eng");
    EXPECT_FALSE(attackOnCar().hitbool);
    EXPECT_FALSE(rocketFired());
    EXPECT_TRUE(active("Player"));
  }
}

TEST_F(VehicleAttackTest, AnAttackerOpeningFireTurnsTheCameraOnHimAndFailsTwoSecondsLater) {
  // The script is given no reference to these three objects, so it has to find them by their
  // names.
  load("Level4", std::string(kAmbush) + R"(,
    {"name": "Enemy2", "components": [{"type": "Animation", "playAutomatically": false,
                                       "clips": [{"name": "ShotRifle1", "length": 0.5}]}]},
    {"name": "E2", "position": [3, 0, 3]},
    {"name": "extra", "components": [{"type": "SmoothCameraFollow"}]})",
       4);
  runFor(1.6f);  // past the briefing
  // Called directly, so it does not matter which attacker the seed has drawn.
  attackOnCar().enem2();
  EXPECT_TRUE(component<Animation>("Enemy2").isPlaying("ShotRifle1"));
  EXPECT_EQ(component<SmoothCameraFollow>("extra").target.get(), object("E2"));
  runFor(1.95f);
  // The check looks for the pending request and not for the failure, because LevelFailfun is
  // itself delayed. 1.95 and 2.05 seconds enclose the two-second wait.
  EXPECT_FALSE(component<UserInterface>("User Interface").isInvoking("LevelFailfun"));
  runFor(0.1f);
  EXPECT_TRUE(component<UserInterface>("User Interface").isInvoking("LevelFailfun"));
}

// A rocket on its own: the car's engine (tagged "Eng") ahead, and on the way a wall that is only named so.
const char* kRocket = R"(
  {"name": "Player"},
  {"name": "Level4Attack", "components": [{"type": "AttackOnCar"}]},
  {"name": "Rocket", "components": [
     {"type": "RocketLauncher", "enabled": false}, {"type": "AudioSource", "enabled": false},
     {"type": "Rigidbody", "mass": 1, "useGravity": false},
     {"type": "SphereCollider", "radius": 0.3, "isTrigger": true}],
   "children": [{"name": "Rocket Cam", "components": [{"type": "Camera", "enabled": false}]},
                {"name": "vam", "position": [0, 0, -1]}]},
  {"name": "Eng", "tag": "scene", "position": [0, 0, 6], "components": [{"type": "BoxCollider", "size": [4, 4, 0.5]}]},
  {"name": "Hummer", "position": [0, 0, 14], "children": [
     {"name": "Bonnet", "tag": "Eng", "components": [{"type": "BoxCollider", "size": [2, 1, 1]}]},
     {"name": "hummerchild"}]},
  {"name": "Blast", "active": false})";

// The rocket goes by the tag "Eng", whereas the ambush line goes by the name. The scene sets a
// trap for a mix-up: the wall at z = 6 has the name, the bonnet at z = 14 has the tag.
TEST_F(VehicleAttackTest, TheRocketTakesTheViewFliesPastOtherCollidersAndFailsTheLevelTwoSecondsAfterTheEngine) {
  physics = true;
  load("Level4", kRocket, 4);
  // This scene's AttackOnCar comes without references, so the blast it is to show is set here.
  component<AttackOnCar>("Level4Attack").sparkeffect = object("Blast");
  runFor(1.6f);
  component<RocketLauncher>("Rocket").setEnabled(true);
  step();
  EXPECT_TRUE(component<Camera>("Rocket/Rocket Cam").enabled());
  // Enabling the component starts a wait of about a second: the rocket has not moved after 0.9
  // seconds, and its sound is on 0.2 seconds later.
  runFor(0.9f);
  EXPECT_NEAR(object("Rocket")->transform().position().z, 0, 1e-3);  // armed, not yet away
  runFor(0.2f);
  EXPECT_TRUE(component<AudioSource>("Rocket").enabled());
  // Through the wall, logging it, on to the engine: the tag counts, not the name.
  double exploded = 0;
  for (int i = 0; i < 600 && exploded == 0; ++i) {
    step();
    // The pending "failll" request marks the explosion, and its time is the base for the delays
    // below. The limit of 600 steps keeps a rocket that misses from looping forever.
    if (component<RocketLauncher>("Rocket").isInvoking("failll")) exploded = now();
  }
  ASSERT_GT(exploded, 0) << "the rocket never reached the engine";
  // At least one entry for the wall and one for the bonnet.
  EXPECT_GE(logged("other.name"), 2);
  // Well beyond the wall at 6, so the rocket was not stopped there and the explosion belongs to
  // the bonnet.
  EXPECT_GT(object("Rocket")->transform().position().z, 10);
  EXPECT_FALSE(component<AudioSource>("Rocket").enabled());
  // "vam" starts as a child of the rocket and is detached by the time it explodes.
  EXPECT_EQ(object("vam")->transform().parent(), nullptr);
  runFor(0.25f);
  EXPECT_TRUE(active("Blast"));
  // Runs up to 1.9 seconds after the explosion, less the time already spent waiting for the blast.
  runFor(static_cast<float>(exploded + 1.9 - now()));
  EXPECT_FALSE(UserInterface::levelFailBool);
  // Reaches 2.3 seconds after the explosion, which covers the two-second delay and the failure
  // entry's own short one.
  runFor(0.4f);
  EXPECT_TRUE(UserInterface::levelFailBool);
}

}  // namespace
}  // namespace sniper::test
