// A small firing range for the bullet and the hit receivers: a world with physics, animation and a loopback sound
// device, a rifle tagged "gun" whose aim ray each test sets, a stand-in for the level HUD on the object
// "User Interface" that counts the operations called on it, and test templates (a bullet without a collider or
// continuous collision, so that it flies through everything and only its sweeps decide, and marked effects) in a
// temporary content folder. The shipped prefabs are loaded from the real content folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/physics/physics_system.hpp"

namespace sniper::test {

namespace fs = std::filesystem;

// Counts the HUD operations the receivers call by name.
class HudProbe : public Component {
 public:
  static std::map<std::string, int>& calls() {
    static std::map<std::string, int> c;
    return c;
  }
  static int count(const std::string& op) { return calls()[op]; }

  void scorefun() { calls()["scorefun"] += 1; }
  void LevelFailDelayFun() { calls()["LevelFailDelayFun"] += 1; }
  void LevelFailDelayFuntwo() { calls()["LevelFailDelayFuntwo"] += 1; }
  void LevelFailfun() { calls()["LevelFailfun"] += 1; }
};

// A receiver that also writes down which object took each hit, in order.
class RecordingHiter : public AS_BulletHiter {
 public:
  static std::vector<std::string>& order() {
    static std::vector<std::string> o;
    return o;
  }
  void OnHit(const RaycastHit& hit, AS_Bullet& bullet) override {
    order().push_back(gameObject().name());
    AS_BulletHiter::OnHit(hit, bullet);
  }
};

inline const char* kTestBullet = R"({"root": {"name": "Bullet", "tag": "Bullet", "layer": 2, "components": [
    {"type": "AS_Bullet", "ParticleHitEnemy": {"prefab": "fx_enemy"}, "ParticleHit": {"prefab": "fx_plain"}},
    {"type": "Rigidbody", "useGravity": false}]}})";

class BallisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-ballistics-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    write("prefabs/bullet.json", kTestBullet);
    write("prefabs/fx_enemy.json", R"({"root": {"name": "FxEnemy"}})");
    write("prefabs/fx_plain.json", R"({"root": {"name": "FxPlain"}})");
    write("prefabs/fx_receiver.json", R"({"root": {"name": "FxReceiver"}})");
    write("prefabs/decay.json", R"({"root": {"name": "Decay"}})");
    write("prefabs/ragdoll.json", R"({"root": {"name": "Ragdoll", "components": [{"type": "AS_RagdollReplace"}]}})");
    fresh();
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(dir);
    Registry::get().resetStatics();
    HudProbe::calls().clear();
    RecordingHiter::order().clear();
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // A new world in scene `sceneName` with the rifle and the HUD stand-in.
  void fresh(const std::string& sceneName = "Range") {
    world.reset();
    Registry::get().resetStatics();
    HudProbe::calls().clear();
    RecordingHiter::order().clear();
    world = std::make_unique<World>();
    world->addSystem(std::make_unique<PhysicsSystem>());
    AnimationSystem::install(*world);
    auto device = AudioDevice::openLoopback();
    ASSERT_TRUE(device) << "OpenAL Soft's loopback device is required";
    audio = &world->addSystem(std::make_unique<AudioSystem>(std::move(device)));
    world->setSceneLoader([](World&, const std::string&) { return true; });
    world->loadSceneNow(sceneName);
    // Manual fire mode: the rifle leaves its aim ray to the test.
    world->prefs().setInt(saved::kAutoFire, saved::kManualFireMode);
    GameObject& rifle = world->createObject("Rifle");
    rifle.setTag("gun");
    gun = &rifle.addComponent<Gun>();
    world->createObject("User Interface").addComponent<HudProbe>();
  }

  std::vector<GameObject*> load(const std::string& objectsJson) {
    ContentLibrary lib(dir);
    return lib.loadSceneText(*world, "Range.json", R"({"objects": [)" + objectsJson + "]}");
  }
  GameObject& templ(const std::string& name) { return ContentLibrary(dir).prefab(*world, name); }
  GameObject& shipped(const std::string& name) { return ContentLibrary(SNIPER_CONTENT_DIR).prefab(*world, name); }

  // Points the rifle's aim ray at `aim` and fires a copy of `bulletTemplate` from `from` towards it.
  AS_Bullet* fire(Vec3 from, Vec3 aim, GameObject* bulletTemplate = nullptr) {
    gun->hit1 = GunHit{true, aim, Vec3(0, 0, -1), glm::distance(from, aim), nullptr};
    GameObject& t = bulletTemplate ? *bulletTemplate : templ("bullet");
    GameObject* b = world->instantiate(t, from, lookRotation(aim - from));
    return b ? b->getComponent<AS_Bullet>() : nullptr;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->step(1.0f / 60);
  }
  int bullets() const { return static_cast<int>(world->findAllWithTag("Bullet").size()); }

  std::unique_ptr<World> world;
  fs::path dir;
  Gun* gun = nullptr;
  AudioSystem* audio = nullptr;
};

// A thin wall across the line of fire at depth `z`, with a receiver of `receiverType` (none when empty).
inline std::string wall(const std::string& name, float z, const std::string& tag = "Untagged",
                        const std::string& receiverType = "", const std::string& receiverFields = "") {
  std::string components = R"({"type": "BoxCollider", "size": [2, 2, 0.1]})";
  if (!receiverType.empty()) {
    components +=
        R"(, {"type": ")" + receiverType + R"(")" + (receiverFields.empty() ? "" : ", " + receiverFields) + "}";
  }
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [0, 0, )" + std::to_string(z) +
         R"(], "components": [)" + components + "]}";
}

}  // namespace sniper::test
