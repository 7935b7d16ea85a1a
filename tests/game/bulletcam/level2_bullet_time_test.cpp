// Campaign level 1 ("Level2") with the shipped content, headless and stepped frame by frame: in manual fire mode the
// decisive shot at Frank rides the scripted bullet camera, and every frame's time scale is on record. The program's
// own platform draws the mid-flight picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/gun.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/render/scene/camera.hpp"
#include "program_run.hpp"
#include "runner/platform_setup.hpp"

// PNG reading for the picture check; the header lives in the system include path, so its own warnings stay quiet.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

// Pixels of the decisive bullet's glowing trail (bright, orange to yellow) in the middle half of the picture, away
// from the HUD's gold lettering. The open rooftop view has a few (a taxi far down the street), a bullet close up has
// hundreds to thousands (its brass darker where it flies through a building's shadow).
int trailPixels(const fs::path& png) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &n, 3);
  if (!data) return -1;
  int count = 0;
  for (int y = h / 5; y < h * 4 / 5; ++y) {
    for (int x = w / 4; x < w * 3 / 4; ++x) {
      const unsigned char* p = data + (y * w + x) * 3;
      if (p[0] > 235 && p[1] > 120 && p[1] < 235 && p[2] < 150) ++count;
    }
  }
  stbi_image_free(data);
  return count;
}

class Level2BulletTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testFolder("sniper-bullet-time");
    Registry::get().resetStatics();
    std::ostringstream err;
    ASSERT_TRUE(level.openAsLevel("Level2", 1, err)) << err.str();
    world = level.world.get();
    platform = level.platform.get();
  }
  void TearDown() override {
    level.close();
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // Runs until `seconds` of real time have passed since the start, writing down every frame's time scale.
  void runTo(double seconds) {
    while (world->time().realtimeSinceStartup + 1e-6 < seconds) {
      world->step(kFrame);
      scales.push_back(world->time().timeScale);
      riding = riding || world->findWithTag("myActionCam") != nullptr;
    }
  }
  void call(const std::string& object, const std::string& component, const std::string& op) {
    GameObject* o = world->find(object);
    ASSERT_NE(o, nullptr) << object;
    for (const auto& c : o->components()) {
      if (c->alive() && c->typeInfo() && c->typeInfo()->name == component) {
        Registry::get().call(*c, op);
        return;
      }
    }
    FAIL() << object << " has no " << component;
  }
  void aimAtFrank() {
    GameObject* frank = world->find("Frank");
    ASSERT_NE(frank, nullptr);
    ASSERT_TRUE(Automation::get().aim(*world, *frank));
  }
  Camera* aimCamera() { return world->find("Player Spawn/Player/Main Camera")->getComponent<Camera>(); }
  // Index of the first recorded frame at or after `from` whose time scale is within 1e-4 of `scale`; -1 if none.
  long firstAt(float scale, size_t from = 0) const {
    for (size_t i = from; i < scales.size(); ++i) {
      if (std::abs(scales[i] - scale) < 1e-4f) return static_cast<long>(i);
    }
    return -1;
  }

  fs::path dir;
  HeadlessLevel level;
  World* world = nullptr;
  Platform* platform = nullptr;
  std::vector<float> scales;
  bool riding = false;
};

TEST_F(Level2BulletTimeTest, TheDecisiveManualShotRidesTheBulletCameraToFrankAndTheLevelCompletes) {
  // The intro camera has the view for 8 s of game time (slowed at first by the briefing), the rifles come 1 s later.
  runTo(15);
  call("Player", "FPSInputController", "Auto_fire");
  ASSERT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kManualFireMode);
  // Frank walks on; the rig follows him until the view has settled on him.
  for (double t = 17; t <= 17.4; t += 0.2) {
    runTo(t);
    aimAtFrank();
  }
  runTo(17.45);
  ASSERT_FALSE(riding);
  ASSERT_TRUE(platform->screenshot(*world, (dir / "rooftop.png").string()));
  call("Player", "FPSInputController", "ShootbtnClick");
  const size_t shot = scales.size();
  runTo(17.5);
  ASSERT_TRUE(riding) << "the decisive shot put the bullet camera in the scene";
  EXPECT_FALSE(aimCamera()->enabled()) << "the bullet camera has the view";

  runTo(19);
  ASSERT_TRUE(platform->screenshot(*world, (dir / "flight.png").string()));
  // Frank is near enough for the camera to reach him before the slow motion would deepen to 0.03: it watches the
  // strike at 0.5 and gives the view back seconds later.
  runTo(30);
  EXPECT_EQ(world->findWithTag("myActionCam"), nullptr) << "the ride is over seconds after the strike";
  runTo(49);

  const long deep = firstAt(0.01f, shot);
  ASSERT_GE(deep, 0) << "slow motion at 0.01";
  EXPECT_LE(deep - static_cast<long>(shot), 2) << "from the ride's first frame";
  EXPECT_GE(firstAt(0.5f, static_cast<size_t>(deep)), 0) << "then 0.5 to watch the strike";
  EXPECT_FLOAT_EQ(world->time().timeScale, 1);
  EXPECT_EQ(world->findWithTag("myActionCam"), nullptr) << "the camera object is gone";
  EXPECT_TRUE(aimCamera()->enabled()) << "the aim camera has the view back";
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_EQ(world->prefs().getInt(saved::kCoins), 500);
  EXPECT_EQ(world->prefs().getInt(saved::kTotalCash), 1000);

  // Mid-flight the picture is the bullet close up, its trail glowing, not the view from the rooftop.
  EXPECT_GT(trailPixels(dir / "flight.png"), 600);
  EXPECT_LT(trailPixels(dir / "rooftop.png"), 200);
}

// The briefing holds time at 0.22 while the objective panel is up, about 6.8 s of real time for its 1.5 s; the
// action camera, with no bullet time of its own, leaves it so, and the bot waits for the panel to go.
TEST_F(Level2BulletTimeTest, TheBriefingStaysSlowUntilItsPanelGoesAndTheBotWaitsForIt) {
  Automation::get().autoplay(*world, true);
  runTo(0.1);
  ASSERT_NE(UserInterface::instance.get(), nullptr);
  GameObject* panel = UserInterface::instance->ObjPnl.get();
  ASSERT_NE(panel, nullptr);
  runTo(6);
  EXPECT_TRUE(panel->activeSelf()) << "the objective panel is still up";
  for (size_t i = 5; i < scales.size(); ++i) ASSERT_FLOAT_EQ(scales[i], 0.22f) << "frame " << i;
  EXPECT_EQ(world->findWithTag("Bullet"), nullptr) << "no shot under the briefing";
  EXPECT_FALSE(world->find("Frank")->getComponent<Hit_Body>()->isEnemyDead);
  while (panel->activeSelf() && world->time().realtimeSinceStartup < 9)
    runTo(world->time().realtimeSinceStartup + kFrame);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_NEAR(world->time().realtimeSinceStartup, 1.5 / 0.22, 0.2) << "when the panel went";
  EXPECT_FLOAT_EQ(world->time().timeScale, 1);
}

// In auto-fire mode the rifle takes Frank as soon as he is under the crosshair; his body keeps its enemy tags where
// it falls, and with the aim still resting on it the rifle fires no more, so the bullet time of the one shot runs
// out and the complete panel comes a few seconds later, not after a string of restarted slow motions.
TEST_F(Level2BulletTimeTest, AutoFireStopsAtFranksBodyAndTheLevelCompletesOnTime) {
  ASSERT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kAutoFireMode);
  const Hit_Body* frank = world->find("Frank")->getComponent<Hit_Body>();
  const Gun* rifle = world->findWithTag("gun")->getComponent<Gun>();
  double killed = 0;
  int clipAtKill = 0;
  for (double t = 16; t < 48 && world->prefs().getInt(saved::kCoins) == 0; t += 0.1) {  // after the intro
    aimAtFrank();
    runTo(t);
    if (frank->isEnemyDead && killed == 0) {
      killed = world->time().realtimeSinceStartup;
      clipAtKill = rifle->Clip;
    }
  }
  ASSERT_GT(killed, 0) << "auto-fire took Frank";
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_EQ(world->prefs().getInt(saved::kCoins), 500);
  EXPECT_LT(world->time().realtimeSinceStartup - killed, 10) << "the reward came that long after the kill";
  EXPECT_EQ(rifle->Clip, clipAtKill) << "no shot at the body";
}

}  // namespace
}  // namespace sniper::test
