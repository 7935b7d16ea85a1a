// A player rig with one rifle in a small test world: the aim camera at head height looking along +Z, a target box
// 20 m ahead whose tag each test chooses, and bullet and case templates in a temporary content folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/state/saved_keys.hpp"
#include "game/weapon/fps_controller.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper::test {

namespace fs = std::filesystem;

inline const char* kRifleJson = R"({"name": "Rifle", "tag": "gun", "position": [0.2, -0.2, 0.5], "components": [
    {"type": "Gun", "Bullets1": {"prefab": "bullet"}, "Bullets2": {"prefab": "bullet2"},
     "BulletTransform": {"ref": "Rig/Cam/Rifle/Muzzle"}, "muzzleFlash": {"ref": "Rig/Cam/Rifle/Flash"},
     "Shell": {"prefab": "shell"}, "ShellSpawn": {"ref": "Rig/Cam/Rifle/Port"}, "SoundGunFire": "shot_rifle3",
     "ZoomFOVLists": [30, 15, 8], "FireRate": 0.2, "CooldownTime": 0.8, "Clip": 30, "ClipSize": 30, "AmmoIn": 1},
    {"type": "Animation", "clip": "Idle", "cullingType": "AlwaysAnimate", "clips": [
      {"name": "Idle", "length": 1, "wrap": "Loop"}, {"name": "Shoot", "length": 0.2, "wrap": "Once"},
      {"name": "Bolt", "length": 1, "wrap": "Once"}, {"name": "Reload", "length": 1, "wrap": "Once"}]},
    {"type": "AudioSource", "playOnAwake": false}],
   "children": [{"name": "Muzzle", "position": [0, 0, 0.8]}, {"name": "Flash", "active": false},
                {"name": "Port", "position": [0.05, 0, 0.2]}]})";

class RigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-rig-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    write("prefabs/bullet.json", R"({"root": {"name": "Bullet", "tag": "Bullet"}})");
    write("prefabs/bullet2.json", R"({"root": {"name": "Bullet2", "tag": "Bullet"}})");
    write("prefabs/shell.json", R"({"root": {"name": "Shell", "components": [{"type": "Rigidbody", "mass": 0.01},
        {"type": "BoxCollider", "size": [0.01, 0.01, 0.04]}, {"type": "ShellDrop"}]}})");
    fresh();
  }
  // A new world with the engine services a level has (tests that try several cases start each on a fresh one).
  void fresh() {
    world.reset();
    Registry::get().resetStatics();
    world = std::make_unique<World>();
    world->addSystem(std::make_unique<Input>());
    world->addSystem(std::make_unique<PhysicsSystem>());
    AnimationSystem::install(*world);
    GuiSystem::install(*world);
    world->setSceneLoader([](World&, const std::string&) { return true; });
  }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // Loads the rig (with `rifleJson` as its one rifle) and a target ahead with `targetTag`, in scene `sceneName`.
  void build(const std::string& targetTag = "Enemy", const std::string& sceneName = "Range",
             const std::string& rifleJson = kRifleJson) {
    world->loadSceneNow(sceneName);
    ContentLibrary lib(dir);
    lib.loadSceneText(*world, "Rig.json",
                      R"({"objects": [
      {"name": "Rig", "tag": "Player", "components": [
         {"type": "GunHanddle", "FPScamera": {"ref": "Rig/Cam"}}, {"type": "FPSController"},
         {"type": "CharacterMotor"}, {"type": "FPSInputController"}],
       "children": [{"name": "Cam", "position": [0, 1.7, 0], "components": [{"type": "Camera", "fieldOfView": 60}],
                     "children": [)" +
                          rifleJson + R"(]}]},
      {"name": "Walk", "components": [{"type": "WaypointPath", "points": [[0, 1.7, 20], [0.2, 1.7, 20]]}]},
      {"name": "Target", "position": [0, 1.7, 20], "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
         {"type": "Hit_Body"}, {"type": "PathMover", "path": {"ref": "Walk"}, "speed": 0.01, "startOnAwake": true,
          "loopType": "PingPong"}]}
    ]})");
    target = world->find("Target");
    gun = world->find("Rig/Cam/Rifle")->getComponent<Gun>();
    holder = world->find("Rig")->getComponent<GunHanddle>();
    fps = world->find("Rig")->getComponent<FPSController>();
    run(30);  // past the first FireRate; the rig has started (untagged, so auto-fire leaves the target alone)
    target->setTag(targetTag);
  }
  void manual() { world->prefs().setInt(saved::kAutoFire, saved::kManualFireMode); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->step(1.0f / 60);
  }
  int bullets() { return static_cast<int>(world->findAllWithTag("Bullet").size()); }

  std::unique_ptr<World> world;
  fs::path dir;
  GameObject* target = nullptr;
  Gun* gun = nullptr;
  GunHanddle* holder = nullptr;
  FPSController* fps = nullptr;
};

}  // namespace sniper::test
