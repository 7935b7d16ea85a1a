// Campaign level 1 ("Level2") with the shipped content, headless and stepped frame by frame: in manual fire mode the
// decisive shot at Frank rides the scripted bullet camera, and every frame's time scale is on record. The program's
// own platform draws the mid-flight picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/scene/camera.hpp"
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
// thousands.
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
    dir = fs::temp_directory_path() / ("sniper-bullet-time-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Registry::get().types();
    Registry::get().resetStatics();
    BuildSettings::setCurrent(BuildSettings::load(fs::path(SNIPER_CONTENT_DIR) / "settings.json"));
    Options options;
    options.headless = true;
    world = std::make_unique<World>();
    world->random().seed(options.seed);
    world->setScreenSize(options.width, options.height);
    world->setPrefs(std::make_unique<MemoryStore>());
    std::ostringstream err;
    platform = makePlatform(*world, options, err);
    ASSERT_TRUE(platform) << err.str();
    content = std::make_unique<ContentLibrary>(SNIPER_CONTENT_DIR);
    content->install(*world);
    world->prefs().setInt(saved::kNewLevels, 1);
    ASSERT_TRUE(world->loadSceneNow("Level2"));
  }
  void TearDown() override {
    platform.reset();
    world.reset();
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
  std::unique_ptr<World> world;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<ContentLibrary> content;
  std::vector<float> scales;
  bool riding = false;
};

TEST_F(Level2BulletTimeTest, TheDecisiveManualShotRidesTheBulletCameraToFrankAndTheLevelCompletes) {
  runTo(2);
  call("Player", "FPSInputController", "Auto_fire");
  ASSERT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kManualFireMode);
  // Frank walks on; the rig follows him until the view has settled on him.
  for (double t = 8; t <= 8.4; t += 0.2) {
    runTo(t);
    aimAtFrank();
  }
  runTo(8.45);
  ASSERT_FALSE(riding);
  ASSERT_TRUE(platform->screenshot(*world, (dir / "rooftop.png").string()));
  call("Player", "FPSInputController", "ShootbtnClick");
  const size_t shot = scales.size();
  runTo(8.5);
  ASSERT_TRUE(riding) << "the decisive shot put the bullet camera in the scene";
  EXPECT_FALSE(aimCamera()->enabled()) << "the bullet camera has the view";

  runTo(10);
  ASSERT_TRUE(platform->screenshot(*world, (dir / "flight.png").string()));
  runTo(40);

  const long deep = firstAt(0.01f, shot);
  ASSERT_GE(deep, 0) << "slow motion at 0.01";
  EXPECT_LE(deep - static_cast<long>(shot), 2) << "from the ride's first frame";
  EXPECT_GE(firstAt(0.03f, static_cast<size_t>(deep)), 0) << "later at 0.03";
  EXPECT_FLOAT_EQ(world->time().timeScale, 1);
  EXPECT_EQ(world->findWithTag("myActionCam"), nullptr) << "the camera object is gone";
  EXPECT_TRUE(aimCamera()->enabled()) << "the aim camera has the view back";
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_EQ(world->prefs().getInt(saved::kCoins), 500);
  EXPECT_EQ(world->prefs().getInt(saved::kTotalCash), 1000);

  // Mid-flight the picture is the bullet close up, its trail glowing, not the view from the rooftop.
  EXPECT_GT(trailPixels(dir / "flight.png"), 800);
  EXPECT_LT(trailPixels(dir / "rooftop.png"), 200);
}

}  // namespace
}  // namespace sniper::test
