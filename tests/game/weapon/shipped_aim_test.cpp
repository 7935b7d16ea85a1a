// Shots in the shipped levels, headless and stepped frame by frame on the program's own platform: the scope's red dot
// is where the round goes at every window size and zoom; a decisive shot that kills nothing (the target steps aside
// as it is fired) gives the level back, so that it still fails on its schedule and can still be won; a rifle still
// coming up when the rig comes on does not fire into the roof; a civilian's head hit fails everywhere but Level3;
// and the drone falls silent once the level is decided.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/status.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/dronebulletmanage.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/camera.hpp"
#include "program_run.hpp"
#include "runner/platform_setup.hpp"

// PNG reading for the scope pictures; the header lives in the system include path, so its own warnings stay quiet.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

// The centre (top-left origin) of the reticle's red dot within `reach` pixels of the picture's middle, or (-1, -1)
// when there is none.
Vec2 redDot(const fs::path& png, int reach) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &n, 3);
  if (!data) return {-1, -1};
  double sx = 0, sy = 0;
  int count = 0;
  for (int y = h / 2 - reach; y < h / 2 + reach; ++y) {
    for (int x = w / 2 - reach; x < w / 2 + reach; ++x) {
      const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
      if (p[0] > 170 && p[1] < 90 && p[2] < 80) {
        sx += x + 0.5;
        sy += y + 0.5;
        ++count;
      }
    }
  }
  stbi_image_free(data);
  if (count == 0) return {-1, -1};
  return {static_cast<float>(sx / count), static_cast<float>(sy / count)};
}

class ShippedAimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testFolder("sniper-shipped-aim");
    Registry::get().resetStatics();
  }
  void TearDown() override {
    level.close();
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // Loads `scene` as campaign level `campaignLevel` on a `width` x `height` screen, in manual fire mode, and leaves
  // the briefing at once, as the objective panel's button does.
  void open(const std::string& scene, int campaignLevel, int width = 1280, int height = 720) {
    level.close();
    Registry::get().resetStatics();
    std::ostringstream err;
    ASSERT_TRUE(level.open(scene, err, [&](World& w) {
      w.setScreenSize(width, height);
      w.prefs().setInt(saved::kNewLevels, campaignLevel);
      w.prefs().setInt(saved::kFireModeDefault, saved::kManualFireMode);
    })) << err.str();
    world = level.world.get();
    platform = level.platform.get();
    runTo(0.1);
    ASSERT_NE(UserInterface::instance.get(), nullptr);
    UserInterface::instance->OkBtn();
  }

  double now() const { return world->time().realtimeSinceStartup; }
  // Runs until `seconds` of real time have passed since the start.
  void runTo(double seconds) {
    while (now() + 1e-6 < seconds) world->step(kFrame);
  }
  // Runs until `done` holds or `seconds` of real time have passed; true when it holds.
  template <class Pred>
  bool runUntil(double seconds, Pred done) {
    while (!done() && now() + 1e-6 < seconds) world->step(kFrame);
    return done();
  }
  GameObject& object(const std::string& path) {
    GameObject* o = world->find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Turns the rig onto `path` and follows it for `seconds` (a walker walks on), the view settled at the end.
  void follow(const std::string& path, double seconds = 0.5) {
    const double until = now() + seconds;
    while (now() + 1e-6 < until) {
      ASSERT_TRUE(Automation::get().aim(*world, object(path)));
      world->step(kFrame);
    }
  }
  Gun& rifle() { return *world->findWithTag("gun")->getComponent<Gun>(); }
  Camera& aimCamera() { return *world->find("Player Spawn/Player/Main Camera")->getComponent<Camera>(); }
  void press(const char* op) {
    FPSInputController* pads = world->find("Player Spawn/Player")->getComponent<FPSInputController>();
    ASSERT_NE(pads, nullptr);
    Registry::get().call(*pads, op);
  }
  bool riding() const { return world->findWithTag("myActionCam") != nullptr; }

  fs::path dir;
  HeadlessLevel level;
  World* world = nullptr;
  Platform* platform = nullptr;
};

// Through the scope on Miller's head at three window sizes and three zoom steps: the red dot is over the point the
// aim ray strikes, and the round fired then takes him.
TEST_F(ShippedAimTest, TheScopesDotIsWhereTheRoundGoesAtEveryWindowSizeAndZoom) {
  struct Case {
    int width, height, zoomSteps;
  } cases[] = {{1280, 720, 0}, {2560, 1080, 4}, {800, 600, 2}};
  for (const auto& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    open("Level3", 5, c.width, c.height);
    ASSERT_EQ(world->screenWidth(), c.width);
    ASSERT_EQ(aimCamera().pixelWidth(), c.width);
    runTo(4);  // the rifles are up
    press("ZoombtnClick");
    for (int i = 0; i < c.zoomSteps; ++i) rifle().ZoomDelta(1);
    follow("Miller/Hips/Spine/Head", 1.5);  // the scope's field of view has eased in

    const fs::path shot = dir / (size + ".png");
    ASSERT_TRUE(platform->screenshot(*world, shot.string()));
    const Transform& eye = aimCamera().transform();
    const auto aim = Physics::raycast(*world, eye.position(), eye.forward(), 250);
    ASSERT_TRUE(aim.has_value());
    ASSERT_EQ(aim->gameObject()->path(), "Miller/Hips/Spine/Head") << "the aim ray rests on his head";
    const Vec3 onScreen = aimCamera().worldToScreenPoint(aim->point);
    const Vec2 dot = redDot(shot, c.height / 20);
    ASSERT_GE(dot.x, 0) << "no red dot near the middle of the picture";
    EXPECT_NEAR(dot.x, onScreen.x, 1.0) << "the dot is beside the aim point";
    EXPECT_NEAR(dot.y, c.height - onScreen.y, 1.0) << "the dot is above or below the aim point";

    press("ShootbtnClick");
    ASSERT_TRUE(runUntil(now() + 40, [] { return UserInterface::levelCompBool; })) << "the round missed him";
    EXPECT_TRUE(object("Miller").getComponent<Hit_Body>()->isEnemyDead);
  }
}

// The target steps aside as the decisive round leaves the muzzle: it strikes beside him. Once the bullet camera has
// given the view back the level goes on: the walkers walk, the level fails on its schedule (the hostage's execution
// in Level2, the green car reaching the bus stop in Level3), or a second decisive shot wins it.
TEST_F(ShippedAimTest, AMissedDecisiveShotGivesTheLevelBack) {
  struct Case {
    const char* scene;
    int level;
    const char* target;
    double riflesUp;  // real seconds, the briefing dismissed at once
    bool shootAgain;
  } cases[] = {{"Level2", 1, "Frank", 10.5, false},
               {"Level2", 1, "Frank", 10.5, true},
               {"Level3", 5, "Miller", 3, false},
               {"Level3", 5, "Miller", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.shootAgain ? ", shot again" : ", left alone"));
    open(c.scene, c.level);
    const std::string head = std::string(c.target) + "/Hips/Spine/Head";
    GameObject& target = object(c.target);
    auto* mover = target.getComponent<PathMover>();
    runTo(c.riflesUp);
    follow(head);
    ASSERT_TRUE(mover->isMoving()) << "he walks";
    press("ShootbtnClick");
    ASSERT_TRUE(Gun::enemyDeathConform) << "the shot was the decisive one";
    ASSERT_TRUE(riding());
    const Transform& eye = aimCamera().transform();
    target.transform().setPosition(target.transform().position() + eye.right() * 1.5f);

    ASSERT_TRUE(runUntil(now() + 60, [&] { return !riding() && !world->findWithTag("Bullet"); }));
    world->step(kFrame);
    EXPECT_FALSE(target.getComponent<Hit_Body>()->isEnemyDead) << "the round struck beside him";
    EXPECT_FALSE(Gun::enemyDeathConform);
    EXPECT_FLOAT_EQ(world->time().timeScale, 1) << "the bullet camera gave the time back";
    EXPECT_TRUE(aimCamera().enabled()) << "the bullet camera gave the view back";
    EXPECT_TRUE(mover->isMoving()) << "he walks on";
    EXPECT_TRUE(target.getComponent<Animator>()->enabled());
    const Vec3 before = target.transform().position();
    runTo(now() + 1);
    EXPECT_GT(glm::distance(target.transform().position(), before), 0.5f);
    EXPECT_FALSE(UserInterface::levelFailBool);

    if (c.shootAgain) {
      follow(head);
      press("ShootbtnClick");
      ASSERT_TRUE(riding()) << "the next shot at him is the decisive one again";
      ASSERT_TRUE(runUntil(now() + 60, [] { return UserInterface::levelCompBool; })) << "the level is won";
      EXPECT_TRUE(target.getComponent<Hit_Body>()->isEnemyDead);
      EXPECT_TRUE(runUntil(now() + 30, [&] { return world->prefs().getInt(saved::kCoins) == 500; })) << "paid";
    } else {
      ASSERT_TRUE(runUntil(now() + 90, [] { return UserInterface::levelFailBool; })) << "the level fails";
      EXPECT_LT(world->time().time, 60) << "on its schedule";
      if (std::string(c.scene) == "Level3") EXPECT_EQ(mover->lastWaypoint(), 3) << "he reached the car";
    }
    EXPECT_NE(UserInterface::levelFailBool, UserInterface::levelCompBool);
  }
}

// From the moment the rig comes on in Level2 the player fires at Frank whenever the dot has rested on his head for a
// quarter of a second. The rifles are switched on a second later and rise from below the roof's edge: no round
// leaves before the rifle is up, and the first one takes Frank rather than the roof.
TEST_F(ShippedAimTest, ARifleStillComingUpDoesNotFireIntoTheRoof) {
  open("Level2", 1);
  ASSERT_TRUE(runUntil(12, [&] { return world->find("Player Spawn/Player") != nullptr; })) << "the rig comes on";
  const double rigOn = now();
  double onHimSince = -1;
  while (now() < rigOn + 6 && !world->findWithTag("Bullet")) {
    ASSERT_TRUE(Automation::get().aim(*world, object("Frank/Hips/Spine/Head")));
    const Transform& eye = aimCamera().transform();
    const auto aim = Physics::raycast(*world, eye.position(), eye.forward(), 250);
    const bool onHim = aim && aim->gameObject()->path() == "Frank/Hips/Spine/Head";
    if (!onHim) onHimSince = -1;
    if (onHim && onHimSince < 0) onHimSince = now();
    if (onHim && now() - onHimSince >= 0.25) press("ShootbtnClick");
    world->step(kFrame);
  }
  ASSERT_NE(world->findWithTag("Bullet"), nullptr) << "no shot at all";
  EXPECT_GT(now(), rigOn + 0.9) << "a shot left before the rifles were switched on";
  EXPECT_TRUE(rifle().raised());
  ASSERT_TRUE(runUntil(now() + 60, [] { return UserInterface::levelCompBool; })) << "the round did not take Frank";
  EXPECT_TRUE(object("Frank").getComponent<Hit_Body>()->isEnemyDead);
}

// Frank's execution of his hostage falls due while the decisive round is in flight: the failure it asks for waits for
// the round, and when the round strikes beside him the level fails then, not at the next failure of its schedule.
TEST_F(ShippedAimTest, AFailureAskedForDuringAMissedDecisiveShotComesWhenTheRoundHasMissed) {
  open("Level2", 1);
  ASSERT_TRUE(runUntil(40, [&] { return world->time().time >= 20.6; }));  // the execution is due at 21 s
  follow("Frank/Hips/Spine/Head", 0.3);
  press("ShootbtnClick");
  ASSERT_TRUE(riding());
  GameObject& frank = object("Frank");
  frank.transform().setPosition(frank.transform().position() + aimCamera().transform().right() * 1.5f);
  ASSERT_TRUE(runUntil(now() + 60, [&] { return !riding() && !world->findWithTag("Bullet"); }));
  const double rideOver = world->time().time;
  ASSERT_TRUE(runUntil(now() + 90, [] { return UserInterface::levelFailBool; }));
  EXPECT_LT(world->time().time, rideOver + 1) << "the held failure came late";
}

// The square's people in Level3 carry the civilian head receiver of every level: there a head hit takes hit points
// but does not fail, while a body hit does; in Level2 a civilian's head hit still fails.
TEST_F(ShippedAimTest, ACivilianHeadHitFailsEverywhereButLevel3) {
  struct Case {
    const char* scene;
    int level;
    const char* part;
    bool fails;
  } cases[] = {{"Level3", 5, "Civilian Reader/Hips/Spine/Head", false},
               {"Level3", 5, "Civilian Reader/Hips/Spine/Torso", true},
               {"Level2", 1, "Civilian Walker/Hips/Spine/Head", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    open(c.scene, c.level);
    runTo(std::string(c.scene) == "Level2" ? 10.5 : 3);
    follow(c.part);
    const Transform& eye = aimCamera().transform();
    const auto aim = Physics::raycast(*world, eye.position(), eye.forward(), 250);
    ASSERT_TRUE(aim && aim->gameObject()->path() == c.part) << "the aim rests on the part";
    press("ShootbtnClick");
    runTo(now() + 5);
    const std::string who = std::string(c.part).substr(0, std::string(c.part).find('/'));
    const bool head = std::string(c.part).ends_with("Head");
    EXPECT_EQ(object(who).getComponent<Status>()->hp, head ? 70 : 100) << "a head hit takes its hit points";
    EXPECT_EQ(UserInterface::levelFailBool, c.fails);
  }
}

// Behind the result panel the drone is silent: Level3 won by the bot before the drone opens fire at 25 s, and Level2
// lost to Frank's execution of his hostage at 21 s while the drone fires from 7 s on.
TEST_F(ShippedAimTest, TheDroneFallsSilentBehindTheResultPanel) {
  struct Case {
    const char* scene;
    int level;
    bool win;
  } cases[] = {{"Level3", 5, true}, {"Level2", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    open(c.scene, c.level);
    if (c.win) Automation::get().autoplay(*world, true);
    ASSERT_TRUE(runUntil(60, [] { return UserInterface::levelCompBool || UserInterface::levelFailBool; }));
    EXPECT_EQ(UserInterface::levelCompBool, c.win);
    const int health = UserInterface::healthOfPlayer;
    ASSERT_TRUE(runUntil(90, [&] { return world->time().time >= 45; }));
    EXPECT_EQ(UserInterface::healthOfPlayer, health) << "the health bar drained behind the panel";
    EXPECT_EQ(world->findObjectOfType<dronebulletmanage>(), nullptr) << "the drone fires on";
    Automation::get().autoplay(*world, false);
  }
}

}  // namespace
}  // namespace sniper::test
