// sniper check-content: one pass over a folder reports every problem as one located line (a missing reference, an
// unknown component, a bad field type, bad bindings, a broken prefab and bad JSON), and the shipped content has none.
#include "runner/check_content.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

class CheckContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-check-content-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
  }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
  fs::path dir;
};

TEST_F(CheckContentTest, EveryProblemOfAFolderIsFoundInOnePass) {
  write("prefabs/lamp.json", R"({"root": {"name": "Lamp", "components": [{"type": "Light", "intensity": 2}],
                                          "children": [{"name": "Bulb"}]}})");
  write("prefabs/broken.json", R"({"root": {"name": "Broken", "components": [{"type": "Light", "colour": 1}]}})");
  write("scenes/Street.json", R"({"objects": [
    {"name": "Panel", "components": [
      {"type": "Button", "onClick": [{"target": {"ref": "Nowhere/Else"}, "component": "Button", "op": "setInteractable"}]},
      {"type": "Objectives"},
      {"type": "AudioSource", "volume": "loud", "clip": "no_such_clip"}]},
    {"name": "Menu", "components": [
      {"type": "Button", "onClick": [{"target": {"ref": "Panel"}, "component": "Button", "op": "Vanish"}]},
      {"type": "Button", "onClick": [{"target": {"ref": "Lamp Post"}, "component": "Button", "op": "setInteractable"}]}]},
    {"prefab": "lamp", "name": "Lamp Post", "overrides": {"Wick": {"active": false}}},
    {"prefab": "broken", "name": "Sign"}
  ]})");
  write("scenes/Bad.json", "{\"objects\": [\n  {\"name\": 1,}\n]}");

  const std::vector<std::string> problems = checkContent(dir.string());
  std::ostringstream all;
  for (const auto& p : problems) all << p << "\n";
  const char* expected[] = {
      "[broken.json] 'Broken': unknown field 'colour' of Light",
      "[Bad.json:2] bad JSON",
      "[Street.json] 'Panel': unknown component 'Objectives'",
      "[Street.json] 'Panel': AudioSource.volume: expected a number, got \"loud\"",
      "[Street.json] 'Panel': AudioSource.clip:",
      "[Street.json] 'Menu': Button.onClick: [0]: unknown operation 'Vanish' of Button",
      "[Street.json] 'Lamp Post': override of a missing object 'Wick'",
      "[Street.json] 'Sign': prefab 'broken': [broken.json] 'Broken': unknown field 'colour' of Light",
      "[Street.json] 'Panel': onClick: no object at path 'Nowhere/Else'",
      "[Street.json] 'Menu': onClick: object 'Lamp Post' has no Button",
  };
  for (const char* e : expected) EXPECT_NE(all.str().find(e), std::string::npos) << e << "\nin:\n" << all.str();
  EXPECT_EQ(problems.size(), std::size(expected)) << all.str();

  std::ostringstream out, err;
  EXPECT_EQ(runCheckContentCommand({dir.string()}, out, err), kExitBadInput);
  EXPECT_NE(out.str().find("10 problems"), std::string::npos) << out.str();
}

TEST_F(CheckContentTest, TheShippedContentIsSound) {
  std::ostringstream out, err;
  EXPECT_EQ(runCheckContentCommand({SNIPER_CONTENT_DIR}, out, err), kExitOk) << out.str() << err.str();
}

}  // namespace
}  // namespace sniper
