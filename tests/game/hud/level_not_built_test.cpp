// A level scene that is not built yet: it names the level, and the back key or its button returns to
// the menu's level select (a mission: to the mission map) instead of leaving the player on a black screen.
#include "game/hud/level_not_built.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"

namespace sniper::test {
namespace {

class LevelNotBuiltTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::get().resetStatics();
    world.addSystem(std::make_unique<Input>());
    GuiSystem::install(world);
    world.setScreenSize(1280, 720);
    // "Level20" and the mission scene as placeholders (every shipped level scene is built by now); the shipped
    // scenes for the others; the menus load empty.
    world.setSceneLoader([this](World& w, const std::string& name) {
      if (name == missionScene || name == "Level20") {
        library.loadSceneText(w, name + ".json", kPlaceholder);
      } else if (name != "Menu" && name != "MissionMenu") {
        library.loadScene(w, name);
      }
      return true;
    });
  }
  void TearDown() override { Registry::get().resetStatics(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  Input& input() { return *world.system<Input>(); }
  // A level scene as it stands before its content lands.
  static constexpr const char* kPlaceholder =
      R"({"objects": [{"name": "Level Not Built", "components": [{"type": "LevelNotBuilt"}]}]})";

  std::string missionScene;

  ContentLibrary library{SNIPER_CONTENT_DIR};
  World world;
};

TEST_F(LevelNotBuiltTest, NamesTheCampaignLevelTheSceneWouldPlay) {
  for (auto [stored, title] : {std::pair{0, "LEVEL 20"}, std::pair{5, "LEVEL 5"}}) {
    world.prefs().setInt(saved::kNewLevels, stored);
    world.loadSceneNow("Level20");
    step();
    EXPECT_EQ(world.findObjectOfType<LevelNotBuilt>()->title(), title) << stored;
  }
}

TEST_F(LevelNotBuiltTest, TheBackKeyOrTheButtonReturnsToTheLevelSelect) {
  struct Case {
    const char* name;
    std::function<void(Input&)> leave;
  } cases[] = {{"back key", [](Input& in) { in.injectKey("escape", true); }},
               {"button", [](Input& in) {
                  in.injectTouch(0, TouchPhase::Began, Vec2(640, 720 - 438));
                  in.injectTouch(0, TouchPhase::Ended, Vec2(640, 720 - 438));
                }}};
  for (const auto& c : cases) {
    UserInterface::check = false;
    world.loadSceneNow("Level20");
    step(3);
    EXPECT_EQ(world.activeSceneName(), "Level20") << c.name;
    c.leave(input());
    step(3);
    EXPECT_EQ(world.activeSceneName(), "Menu") << c.name;
    EXPECT_TRUE(UserInterface::check) << c.name;
    input().injectKey("escape", false);
  }
}

TEST_F(LevelNotBuiltTest, AMissionNotBuiltYetGoesBackToTheMissionMap) {
  UserInterface::missionRun = true;
  missionScene = "Level5";
  world.prefs().setInt(saved::kNewLevels, 12);
  world.loadSceneNow("Level5");
  step();
  EXPECT_EQ(world.findObjectOfType<LevelNotBuilt>()->title(), "LEVEL 7");  // its scene's, not the stored one
  input().injectKey("escape", true);
  step(3);
  EXPECT_EQ(world.activeSceneName(), "MissionMenu");
  EXPECT_FALSE(UserInterface::check);
}

}  // namespace
}  // namespace sniper::test
