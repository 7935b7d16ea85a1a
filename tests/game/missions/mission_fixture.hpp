// A mission scene in a test: the shipped "User Interface" prefab plus the objects a test places, loaded under a
// level scene's name so that the scene rules of that name apply. Stepped by hand at a fixed frame time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_system.hpp"

namespace sniper::test {

inline constexpr float kFrame = 1.0f / 60;

class MissionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    world.reset();
    Registry::get().resetStatics();
  }

  // Loads `objects` (JSON objects separated by commas) beside the level controller as scene `scene`, played as
  // campaign level `level`, and runs the first frame.
  void load(const std::string& scene, const std::string& objects, int level = 1, bool keepStatics = false) {
    world.reset();
    if (!keepStatics) Registry::get().resetStatics();
    world = std::make_unique<World>();
    world->addSystem(std::make_unique<Input>());
    if (physics) world->addSystem(std::make_unique<PhysicsSystem>());
    if (seed) world->random().seed(seed);
    GuiSystem::install(*world);
    text_ = R"({"objects": [{"prefab": "user_interface", "name": "User Interface"})" +
            (objects.empty() ? std::string() : ", " + objects) + "]}";
    world->setSceneLoader([this](World& w, const std::string& name) {
      if (name != "Menu") library.loadSceneText(w, name + ".json", text_);
      return true;
    });
    world->prefs().setInt(saved::kNewLevels, level);
    world->loadSceneNow(scene);
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->step(kFrame);
  }
  // Steps until `seconds` of game time have passed.
  void runFor(float seconds) {
    const double until = world->time().time + seconds - 1e-6;
    for (int i = 0; i < 200000 && world->time().time < until; ++i) world->step(kFrame);
  }
  double now() const { return world->time().time; }

  // An object by its path, active or not.
  GameObject* object(const std::string& path) const {
    for (GameObject* o : world->sceneObjects()) {
      if (o->path() == path) return o;
    }
    return nullptr;
  }
  template <class T>
  T& component(const std::string& path) const {
    GameObject* o = object(path);
    EXPECT_NE(o, nullptr) << path;
    T* c = o ? o->getComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  bool active(const std::string& path) const {
    GameObject* o = object(path);
    return o && o->activeSelf();
  }
  bool failShown() const { return active("User Interface/Overlay/Level Failed"); }
  int logged(const std::string& line) const {
    const auto& lines = world->consoleLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  ContentLibrary library{SNIPER_CONTENT_DIR};
  std::unique_ptr<World> world;
  bool physics = false;    // the next load runs the physics service (line tests, triggers)
  std::uint64_t seed = 0;  // the next load seeds the random generator with it; 0 keeps the default seed

 private:
  std::string text_;
};

}  // namespace sniper::test
