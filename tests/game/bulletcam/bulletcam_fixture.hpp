// A small scene for the bullet cameras: the player's aim camera (with the audio listener) and weapon camera, an
// optional "AS_ActionCamera" (own camera and listener off, a spot light, one preset of the test's choosing), and two
// templates in a temporary content folder: a plain bullet, and a cinematic bullet whose AS_Bullet is off and whose
// child camera "Cam" carries myActionCam, its own camera, a listener and the ride clip. Bullets have no collider, so
// only their sweeps meet walls and targets.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/ballistics/as_bullet.hpp"
#include "game/bulletcam/as_action_camera.hpp"
#include "game/bulletcam/my_action_cam.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/light.hpp"

namespace sniper::test {

namespace fs = std::filesystem;

inline constexpr float kFrame = 1.0f / 60;

inline const char* kPlayerJson = R"({"name": "Player", "children": [
    {"name": "Aim Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "AudioListener"}],
     "children": [{"name": "Weapon Camera", "components": [{"type": "Camera", "depth": 1, "clearFlags": "Depth"}]}]}]})";

inline std::string actionCameraJson(const std::string& preset) {
  return R"({"name": "AS_ActionCamera", "components": [
      {"type": "Camera", "enabled": false}, {"type": "AudioListener", "enabled": false},
      {"type": "AS_ActionCamera", "ActionPresets": [{"ref": "AS_ActionCamera/Preset"}],
       "MainCamera": {"ref": "AS_ActionCamera"}, "SpotLight": {"ref": "AS_ActionCamera/Spot"}}],
    "children": [{"name": "Preset", "components": [{"type": ")" +
         preset + R"("}]},
                 {"name": "Spot", "components": [{"type": "Light", "lightType": "Spot", "enabled": false}]}]})";
}

inline const char* kBulletJson = R"({"root": {"name": "Bullet", "tag": "Bullet", "layer": 2, "components": [
    {"type": "AS_Bullet"}, {"type": "Rigidbody", "useGravity": false}]}})";

inline const char* kRideJson = R"({"root": {"name": "Ride", "tag": "Bullet", "layer": 2, "components": [
    {"type": "AS_Bullet", "enabled": false}, {"type": "Rigidbody", "useGravity": false}],
  "children": [{"name": "Cam", "tag": "myActionCam", "layer": 2, "position": [0.4, 0, -0.6], "components": [
    {"type": "Camera", "depth": 2}, {"type": "AudioListener"},
    {"type": "Animation", "clip": "Bullet More Improve 1", "cullingType": "AlwaysAnimate",
     "clips": [{"name": "Bullet More Improve 1", "length": 1, "wrap": "Loop"}]},
    {"type": "myActionCam"}]}]}})";

// A wall across the line of fire (+Z) at depth `z`; with `receiver` it is a target with a hit receiver.
inline std::string wallJson(const std::string& name, float z, bool receiver = false, int layer = 0) {
  return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": [0, 0, )" +
         std::to_string(z) + R"(], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]})" +
         (receiver ? R"(, {"type": "AS_BulletHiter"})" : "") + "]}";
}

class BulletCamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-bulletcam-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    std::ofstream(dir / "prefabs/bullet.json") << kBulletJson;
    std::ofstream(dir / "prefabs/ride.json") << kRideJson;
    fresh();
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // A new world in scene `sceneName` holding the player's cameras, and an action camera with `preset` unless it is
  // empty.
  void fresh(const std::string& preset = "", const std::string& sceneName = "Range") {
    world.reset();
    Registry::get().resetStatics();
    world = std::make_unique<World>();
    world->addSystem(std::make_unique<PhysicsSystem>());
    AnimationSystem::install(*world);
    world->setSceneLoader([](World&, const std::string&) { return true; });
    world->loadSceneNow(sceneName);
    load(kPlayerJson);
    if (!preset.empty()) {
      load(actionCameraJson(preset));
      cam = world->find("AS_ActionCamera")->getComponent<AS_ActionCamera>();
    }
    step(1);
  }
  void load(const std::string& objectJson) {
    ContentLibrary(dir).loadSceneText(*world, "Test.json", R"({"objects": [)" + objectJson + "]}");
  }

  // A plain bullet from `from` along +Z.
  AS_Bullet* fire(Vec3 from = Vec3(0)) {
    GameObject* b = world->instantiate(ContentLibrary(dir).prefab(*world, "bullet"), from, Quat(1, 0, 0, 0));
    return b->getComponent<AS_Bullet>();
  }
  // A cinematic bullet from `from` along +Z, its camera aimed at `enemy` as the rifle does.
  myActionCam* ride(GameObject* enemy, Vec3 from = Vec3(0)) {
    GameObject* b = world->instantiate(ContentLibrary(dir).prefab(*world, "ride"), from, Quat(1, 0, 0, 0));
    auto* mac = b->transform().find("Cam")->gameObject().getComponent<myActionCam>();
    mac->enemy = enemy;
    return mac;
  }
  // An object with nothing to hit, `z` metres down the line of fire.
  GameObject* marker(float z) {
    GameObject& o = world->createObject("Enemy");
    o.transform().setPosition(Vec3(0, 0, z));
    return &o;
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) world->step(kFrame);
  }
  // Steps until `done` holds or `realSeconds` have passed; false on the timeout.
  template <class Fn>
  bool stepUntil(Fn done, float realSeconds) {
    for (int i = 0; i < static_cast<int>(realSeconds / kFrame) + 1; ++i) {
      if (done()) return true;
      world->step(kFrame);
    }
    return done();
  }

  float timeScale() const { return world->time().timeScale; }
  double realTime() const { return world->time().realtimeSinceStartup; }
  Camera* aimCamera() const { return world->find("Player/Aim Camera")->getComponent<Camera>(); }
  Camera* weaponCamera() const { return world->find("Player/Aim Camera/Weapon Camera")->getComponent<Camera>(); }
  AudioListener* aimListener() const { return world->find("Player/Aim Camera")->getComponent<AudioListener>(); }
  Camera* ownCamera() const { return world->find("AS_ActionCamera")->getComponent<Camera>(); }
  AudioListener* ownListener() const { return world->find("AS_ActionCamera")->getComponent<AudioListener>(); }
  Light* spotLight() const { return world->find("AS_ActionCamera/Spot")->getComponent<Light>(); }
  bool riding() const { return world->findWithTag("myActionCam") != nullptr; }
  int enabledListeners() const {
    int n = 0;
    for (AudioListener* l : world->findObjectsOfType<AudioListener>()) n += l->enabled() ? 1 : 0;
    return n;
  }
  // The player's own view is back: aim and weapon cameras on, the aim listener on.
  bool playerViewBack() const {
    return aimCamera()->enabled() && weaponCamera()->enabled() && aimListener()->enabled();
  }

  std::unique_ptr<World> world;
  fs::path dir;
  AS_ActionCamera* cam = nullptr;
};

}  // namespace sniper::test
