// A level scene around the shipped "User Interface" prefab: the rifle view with its rifle (tagged "gun"), an extra
// camera, a helicopter sound, the "BG" music, a main target and three civilians (two on a path, one without), for
// the controller to find. The scene loader rebuilds the same scene on a restart, so restart and later levels run
// the controller's level start again; "Menu" and "MissionMenu" load empty.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/button.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper::test {

inline constexpr float kFrame = 1.0f / 60;

inline const char* kLevelScene = R"({"objects": [
  {"prefab": "user_interface", "name": "User Interface", "overrides": {".": {"components": {"UserInterface": {
     "GunViewCamera": {"ref": "Gun View"}, "aditionalCamera": {"ref": "Extra Camera"},
     "helisoundGO": {"ref": "Heli"}, "boosGO": {"ref": "Boss"}}}}}},
  {"name": "BG", "components": [{"type": "AudioSource", "volume": 0.2, "playOnAwake": false}]},
  {"name": "Gun View", "children": [{"name": "Rifle", "tag": "gun"}]},
  {"name": "Extra Camera"},
  {"name": "Heli"},
  {"name": "Route", "components": [{"type": "WaypointPath", "points": [[0, 0, 0], [0, 0, 500]]}]},
  {"name": "Boss", "tag": "Boss", "components": [{"type": "Hit_Body"}, {"type": "Animator"},
     {"type": "PathMover", "path": {"ref": "Route"}, "speed": 1, "startOnAwake": true}]},
  {"name": "Walker", "tag": "Civilian", "components": [{"type": "Hit_Body"}, {"type": "Animator"},
     {"type": "PathMover", "path": {"ref": "Route"}, "speed": 1, "startOnAwake": true}]},
  {"name": "Body", "tag": "Civilian", "components": [{"type": "Hit_Body"}, {"type": "Animator"},
     {"type": "PathMover", "path": {"ref": "Route"}, "speed": 1, "startOnAwake": true}]},
  {"name": "Bystander", "tag": "Civilian", "components": [{"type": "Animator"}]}
]})";

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override {
    world.reset();
    Registry::get().resetStatics();
  }

  // A new world with the services a level has, and every class-wide field back to its program-start value.
  void fresh() {
    world.reset();
    Registry::get().resetStatics();
    newWorld();
  }
  // A new world that keeps the class-wide fields, as the next level of the same program run does.
  void newWorld() {
    world.reset();
    world = std::make_unique<World>();
    world->addSystem(std::make_unique<Input>());
    GuiSystem::install(*world);
    world->setSceneLoader([this](World& w, const std::string& name) {
      if (name != "Menu" && name != "MissionMenu") library.loadSceneText(w, name + ".json", kLevelScene);
      return true;
    });
  }

  // Loads the level scene as campaign level `level` (the saved "NewLevels"); the controller starts in the first
  // frame.
  void build(int level, const std::string& sceneName = "Level2") {
    world->prefs().setInt(saved::kNewLevels, level);
    world->loadSceneNow(sceneName);
    step();
  }
  // Build, then leave the briefing as the objective panel's button does.
  void play(int level, const std::string& sceneName = "Level2") {
    build(level, sceneName);
    ui().OkBtn();
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->step(kFrame);
  }
  // Steps until `seconds` of game time have passed.
  void runFor(float seconds) {
    const double until = world->time().time + seconds - 1e-6;
    for (int i = 0; i < 100000 && world->time().time < until; ++i) world->step(kFrame);
  }

  UserInterface& ui() const {
    GameObject* o = world->find("User Interface");
    EXPECT_NE(o, nullptr);
    return *o->getComponent<UserInterface>();
  }
  // A part of the prefab, active or not, by its path under "User Interface".
  GameObject& part(const std::string& path) const {
    Transform* t = world->find("User Interface")->transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  bool shown(const std::string& path) const { return part(path).activeSelf(); }
  bool press(const std::string& buttonPath) const { return part(buttonPath).getComponent<Button>()->press(); }
  GameObject& object(const std::string& name) const {
    for (GameObject* o : world->sceneObjects()) {
      if (o->path() == name) return *o;
    }
    ADD_FAILURE() << "no object " << name;
    return *world->sceneObjects().front();
  }
  int logged(const std::string& line) const {
    const auto& lines = world->consoleLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  int pref(std::string_view key) const { return world->prefs().getInt(key); }
  float timeScale() const { return world->time().timeScale; }

  // Panel paths.
  static constexpr const char* kObjective = "Overlay/Objective Panel";
  static constexpr const char* kGameplay = "HUD/Gameplay";
  static constexpr const char* kPauseButton = "HUD/Pause Button";
  static constexpr const char* kPausePanel = "Overlay/Pause Panel";
  static constexpr const char* kComplete = "Overlay/Level Complete";
  static constexpr const char* kFailed = "Overlay/Level Failed";
  static constexpr const char* kBlood = "Overlay/Blood";
  static constexpr const char* kReasons = "Overlay/Level Failed/Window/Reasons/";

  ContentLibrary library{SNIPER_CONTENT_DIR};
  std::unique_ptr<World> world;
};

}  // namespace sniper::test
