// The program's pictures end to end: `--screenshot` at exit and the script's `screenshot` command, headless (the
// world drawn once into an offscreen context) and in a window (SDL's offscreen video driver stands in for a
// display), and the one message a player gets when no window can open.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/render/gl_context.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  glm::ivec3 pixel(int x, int y) const {  // row 0 at the top
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

Png readPng(const fs::path& path) {
  Png png;
  int channels = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 4);
  if (!data) return png;
  png.rgba.assign(data, data + static_cast<size_t>(png.width) * png.height * 4);
  stbi_image_free(data);
  return png;
}

class ProgramScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without any EGL context the platform cannot draw; that is the one reason to skip.
    if (!render::OffscreenGl::create(8, 8)) GTEST_SKIP() << "no EGL OpenGL 3.3 context can be made on this machine";
    dir = fs::temp_directory_path() / ("sniper-shot-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "content" / "scenes");
    std::ofstream(dir / "content" / "settings.json") << "{}";
    // A red crate straight ahead of the camera, on grey ground under the sky.
    std::ofstream(dir / "content" / "scenes" / "Splash.json") << R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -6], "components": [{"type": "Camera"}]},
      {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
      {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": [0.4, 0.4, 0.4, 1]}}]},
      {"name": "Crate", "position": [0, 2, 0], "components": [
        {"type": "MeshRenderer", "mesh": "box", "material": {"shader": "unlit", "color": [0.9, 0.1, 0.1, 1]}}]}
    ]})";
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
    ::unsetenv("SDL_VIDEODRIVER");
    Registry::get().resetStatics();
  }

  int run(std::vector<std::string> extra) {
    std::vector<std::string> args{"--content", (dir / "content").string(),
                                  "--prefs",   (dir / "prefs.sqlite").string(),
                                  "--log",     (dir / "log.txt").string(),
                                  "--width",   "240",
                                  "--height",  "160"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out;
    return runSniper(args, out, err);
  }
  // Runs three frames with a screenshot from the script before the first one and another at exit.
  int runWithShots(std::vector<std::string> extra) {
    std::ofstream(dir / "shots.txt") << "0 screenshot " << (dir / "early.png").string() << "\n";
    extra.insert(extra.end(), {"--frames", "3", "--screenshot", (dir / "out.png").string(), "--script",
                               (dir / "shots.txt").string()});
    return run(extra);
  }
  // The crate fills the middle of the picture; the sky is above it.
  void expectCratePicture(const fs::path& path) {
    const Png png = readPng(path);
    ASSERT_EQ(png.width, 240) << path;
    ASSERT_EQ(png.height, 160);
    const glm::ivec3 centre = png.pixel(120, 80);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 60);
    const glm::ivec3 sky = png.pixel(120, 3);
    EXPECT_GT(sky.b, sky.r);
  }

  fs::path dir;
  std::ostringstream err;
};

TEST_F(ProgramScreenshotTest, HeadlessScreenshotsFromFlagAndScript) {
  EXPECT_EQ(runWithShots({"--headless"}), kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  expectCratePicture(dir / "out.png");
  expectCratePicture(dir / "early.png");
}

TEST_F(ProgramScreenshotTest, PicturesIncludeTheGuiWidgetsOverTheWorld) {
  // A canvas in the top-left corner: a green panel with a white label on it.
  std::ofstream(dir / "content" / "scenes" / "Splash.json") << R"({"objects": [
    {"name": "Main Camera", "position": [0, 2, -6], "components": [{"type": "Camera"}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
    {"name": "Crate", "position": [0, 2, 0], "components": [
      {"type": "MeshRenderer", "mesh": "box", "material": {"shader": "unlit", "color": [0.9, 0.1, 0.1, 1]}}]},
    {"name": "HUD", "components": [{"type": "Canvas", "referenceResolution": [240, 160]}], "children": [
      {"name": "Panel", "components": [
        {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [80, 40]},
        {"type": "Image", "color": [0.1, 0.8, 0.2, 1]}],
       "children": [{"name": "Label", "components": [{"type": "Text", "text": "SCORE", "fontSize": 14,
                                                       "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}]}]}]}
  ]})";
  ASSERT_EQ(run({"--headless", "--frames", "2", "--screenshot", (dir / "gui.png").string()}), kExitOk) << err.str();
  const Png png = readPng(dir / "gui.png");
  ASSERT_EQ(png.width, 240);
  const glm::ivec3 panel = png.pixel(4, 4);
  EXPECT_GT(panel.g, 150);
  EXPECT_LT(panel.r, 80);
  int white = 0;  // the label's glyphs
  for (int y = 5; y < 35; ++y) {
    for (int x = 5; x < 75; ++x) {
      const glm::ivec3 p = png.pixel(x, y);
      white += p.r > 200 && p.g > 200 && p.b > 200;
    }
  }
  EXPECT_GT(white, 20);
  const glm::ivec3 crate = png.pixel(120, 80);  // the world is still drawn under the GUI
  EXPECT_GT(crate.r, 200);
}

// The render scale chosen on the command line is saved and holds for later runs until changed; a picture drawn at
// half scale still shows the crate where the camera maths puts it.
TEST_F(ProgramScreenshotTest, RenderScaleIsSavedAndKeepsThePictureInPlace) {
  auto savedScale = [this](std::vector<std::string> extra) {
    extra.insert(extra.end(), {"--headless", "--frames", "1", "--dump", (dir / "dump.json").string()});
    EXPECT_EQ(run(extra), kExitOk) << err.str();
    std::ifstream in(dir / "dump.json");
    const std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto at = dump.find("\"RenderScale\":");
    if (at == std::string::npos) return std::string("none");
    at = dump.find_first_not_of(" ", at + 14);
    return dump.substr(at, 3);
  };
  EXPECT_EQ(savedScale({}), "none");
  EXPECT_EQ(savedScale({"--render-scale", "0.5", "--screenshot", (dir / "half.png").string()}), "0.5");
  expectCratePicture(dir / "half.png");
  EXPECT_EQ(savedScale({}), "0.5");
  EXPECT_EQ(savedScale({"--render-scale", "auto"}), "0.0");
}

TEST_F(ProgramScreenshotTest, WindowScreenshotsAreTheShownFrames) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const int code = runWithShots({});
  if (code != kExitOk && err.str().find("cannot open a window") != std::string::npos) {
    GTEST_SKIP() << "SDL's offscreen video driver has no OpenGL here: " << err.str();
  }
  EXPECT_EQ(code, kExitOk) << err.str();
  expectCratePicture(dir / "out.png");
  expectCratePicture(dir / "early.png");
}

// The window opens at the saved window size unless --width/--height choose, and a changed size applies at once;
// either way no larger than its display (SDL's offscreen display is 1024 x 768).
TEST_F(ProgramScreenshotTest, TheWindowFollowsTheSavedWindowSize) {
  std::ofstream(dir / "save.txt") << "0 set-int WindowSize 0\n";  // 1280 x 720
  ASSERT_EQ(run({"--headless", "--frames", "1", "--script", (dir / "save.txt").string()}), kExitOk) << err.str();
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  glm::ivec2 display{0, 0};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) == 0) display = {r.w, r.h};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  const std::vector<std::string> common{"--content", (dir / "content").string(),
                                        "--prefs",   (dir / "prefs.sqlite").string(),
                                        "--log",     (dir / "log.txt").string()};
  auto windowRun = [&](std::vector<std::string> extra) {
    extra.insert(extra.begin(), common.begin(), common.end());
    std::ostringstream out;
    return runSniper(extra, out, err);
  };
  const int code = windowRun(
      {"--frames", "2", "--screenshot", (dir / "saved.png").string(), "--record", (dir / "w.replay").string()});
  if (code != kExitOk && err.str().find("cannot open a window") != std::string::npos) {
    GTEST_SKIP() << "SDL's offscreen video driver has no OpenGL here: " << err.str();
  }
  ASSERT_EQ(code, kExitOk) << err.str();
  const glm::ivec2 saved = render::fitToDisplay({1280, 720}, display);
  EXPECT_EQ(readPng(dir / "saved.png").width, saved.x);
  EXPECT_EQ(readPng(dir / "saved.png").height, saved.y);
  // Its recording says so: replayed headless, the run has the window's size.
  {
    std::ostringstream out;
    ASSERT_EQ(runSniper({"--headless", "--content", (dir / "content").string(), "--log", (dir / "log.txt").string(),
                         "--replay", (dir / "w.replay").string(), "--screenshot", (dir / "replayed.png").string()},
                        out, err),
              kExitOk)
        << err.str();
    EXPECT_EQ(readPng(dir / "replayed.png").width, saved.x);
    EXPECT_EQ(readPng(dir / "replayed.png").height, saved.y);
  }

  std::ofstream(dir / "change.txt") << "0 set-int WindowSize 3\n";  // 1024 x 768, from the next frame
  ASSERT_EQ(windowRun({"--frames", "4", "--script", (dir / "change.txt").string(), "--screenshot",
                       (dir / "changed.png").string()}),
            kExitOk)
      << err.str();
  const glm::ivec2 changed = render::fitToDisplay({1024, 768}, display);
  EXPECT_EQ(readPng(dir / "changed.png").width, changed.x);
  EXPECT_EQ(readPng(dir / "changed.png").height, changed.y);
  EXPECT_NE(changed, saved) << "the display is too small to tell the two sizes apart";

  ASSERT_EQ(run({"--frames", "2", "--screenshot", (dir / "flag.png").string()}), kExitOk) << err.str();
  EXPECT_EQ(readPng(dir / "flag.png").width, 240);  // the command line wins for its run
}

TEST_F(ProgramScreenshotTest, NoWindowIsOneMessageAndExitTwo) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // a video driver without OpenGL
  EXPECT_EQ(run({"--frames", "1"}), kExitBadInput);
  const std::string message = err.str();
  EXPECT_EQ(message.rfind("sniper: cannot open a window: ", 0), 0u) << message;
  EXPECT_TRUE(message.ends_with("; use --headless\n")) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

}  // namespace
}  // namespace sniper
