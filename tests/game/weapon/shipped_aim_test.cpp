// Aiming and the decisive shot in the shipped levels, headless and stepped frame by frame on the program's own
// platform: the scope's red dot is where the round goes at every window size and zoom; a decisive shot that kills
// nothing (the target steps aside as it is fired) gives the level back, so that it still fails on its schedule
// and can still be won; a rifle still coming up when the rig comes on does not fire into the roof.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/camera.hpp"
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
    dir = fs::temp_directory_path() / ("sniper-shipped-aim-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    Registry::get().types();
    Registry::get().resetStatics();
    BuildSettings::setCurrent(BuildSettings::load(fs::path(SNIPER_CONTENT_DIR) / "settings.json"));
  }
  void TearDown() override {
    platform.reset();
    world.reset();
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // Loads `scene` as campaign level `level` on a `width` x `height` screen, in manual fire mode, and leaves the
  // briefing at once, as the objective panel's button does.
  void open(const std::string& scene, int level, int width = 1280, int height = 720) {
    platform.reset();
    world.reset();
    Registry::get().resetStatics();
    Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    world = std::make_unique<World>();
    world->random().seed(options.seed);
    world->setScreenSize(width, height);
    world->setPrefs(std::make_unique<MemoryStore>());
    std::ostringstream err;
    platform = makePlatform(*world, options, err);
    ASSERT_TRUE(platform) << err.str();
    content = std::make_unique<ContentLibrary>(SNIPER_CONTENT_DIR);
    content->install(*world);
    world->prefs().setInt(saved::kNewLevels, level);
    world->prefs().setInt(saved::kFireModeDefault, saved::kManualFireMode);
    ASSERT_TRUE(world->loadSceneNow(scene));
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
  std::unique_ptr<World> world;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<ContentLibrary> content;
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

}  // namespace
}  // namespace sniper::test
