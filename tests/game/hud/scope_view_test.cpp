// The scope as a touch player sees it in campaign level 1, headless through the real program, on a wide and a 4:3
// screen: the pads and the pause button stay on the scope's black surround, and the level's read-outs, which would
// show through the clear lens, step aside while the scope is up and come back when it drops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/diag.hpp"
#include "platform/core/registry.hpp"
#include "runner/game_runner.hpp"

// PNG reading for the screenshots; the header lives in the system include path, so its own warnings stay quiet.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace sniper {
namespace {

namespace fs = std::filesystem;

// Mean brightness (0..255) of a square of side 2r around (x, y), top-left origin, or -1 when the picture is missing.
double brightness(const fs::path& png, int x, int y, int r) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
  if (!data) return -1;
  double sum = 0;
  int n = 0;
  for (int j = y - r; j < y + r; ++j) {
    for (int i = x - r; i < x + r; ++i) {
      const unsigned char* p = data + (static_cast<size_t>(j) * w + i) * 3;
      sum += (p[0] + p[1] + p[2]) / 3.0;
      ++n;
    }
  }
  stbi_image_free(data);
  return sum / n;
}

class ScopeViewTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-scope-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::create_directories(dir);
    Registry::get().resetStatics();
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  fs::path dir;
};

TEST_P(ScopeViewTest, ControlsStayOverTheScopeAndItsLensStaysClear) {
  const int width = GetParam();
  // The read-outs are shown before and after the scope is up (a harmless call finds them) and gone while it is.
  // The level's intro camera has the view for its first 8 s, the rifles come a second later.
  const std::string cashPath = "\"User Interface/HUD/Gameplay/Cash\"";
  const std::string cash = cashPath + " Image setFillAmount 1";
  const std::string script =
      "0 set-int NewLevels 1\n"
      "0.3 press \"User Interface/Overlay/Objective Panel/Window/OK Button\"\n"
      "10 call " +
      cash +
      "\n"
      "10.2 call Player FPSInputController ZoombtnClick\n"
      "11 screenshot " +
      (dir / "scoped.png").string() +
      "\n"
      "11.1 absent " +
      cashPath +
      "\n"
      "11.2 call Player FPSInputController ZoombtnClick\n"
      "11.5 call " +
      cash + "\n";
  std::ofstream(dir / "scope.txt") << script;
  std::set<std::string> diags;
  ScopedDiagSink sink([&](std::string_view tag, std::string_view m) {
    if (tag == "SCRIPT") diags.insert(std::string(m));
  });
  std::ostringstream out, err;
  ASSERT_EQ(runSniper({"--headless", "--scene", "Level2", "--seconds", "11.6", "--width", std::to_string(width),
                       "--height", "720", "--prefs", (dir / "prefs.sqlite").string(), "--script",
                       (dir / "scope.txt").string(), "--log", (dir / "log.txt").string()},
                      out, err),
            kExitOk)
      << err.str();
  EXPECT_TRUE(diags.empty()) << *diags.begin();

  // The pads and the HUD scale alike, by as much as lets the 1280x720 layout fit.
  const float s = std::min(static_cast<float>(width) / 1280, 1.0f);
  auto at = [](float v) { return static_cast<int>(std::lround(v)); };
  const fs::path shot = dir / "scoped.png";
  EXPECT_GT(brightness(shot, at(125 * s), at(720 - 125 * s), 8), 100.0) << "the move pad is lost under the scope";
  EXPECT_GT(brightness(shot, at(width - 150 * s), at(720 - 150 * s), 8), 100.0)
      << "the fire pad is lost under the scope";
  EXPECT_GT(brightness(shot, at(55 * s), at(47 * s), 8), 60.0) << "the pause button is lost under the scope";
  EXPECT_LT(brightness(shot, 20, 300, 8), 20.0) << "the scope's surround is not black on the left";
  EXPECT_LT(brightness(shot, width - 20, 300, 8), 20.0) << "the scope's surround is not black on the right";
}

// 1707x720 is as wide for its height as 2560x1080, wider than the scope's picture.
INSTANTIATE_TEST_SUITE_P(Screens, ScopeViewTest, ::testing::Values(1280, 960, 1707), [](const auto& info) {
  return info.param == 1280 ? "Wide" : info.param == 960 ? "FourByThree" : "UltraWide";
});

}  // namespace
}  // namespace sniper
