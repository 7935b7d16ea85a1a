// Campaign level 1 with the shipped content, headless, kept in play for minutes while the drone's bullets strike the
// player: whatever a hit leaves behind goes again, so the level holds about as many objects after five minutes as
// after one.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/hud/user_interface.hpp"
#include "game/missions/drone_attack.hpp"
#include "game/missions/dronebulletmanage.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/physics/physics_components.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

class Level2DroneRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::get().resetStatics();
    std::ostringstream err;
    ASSERT_TRUE(level.openAsLevel("Level2", 1, err)) << err.str();
    world = level.world.get();
  }
  void TearDown() override {
    level.close();
    Registry::get().resetStatics();
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world->step(kFrame);
  }
  int named(const std::string& name) const {
    const std::vector<GameObject*> objects = world->sceneObjects();
    return static_cast<int>(
        std::count_if(objects.begin(), objects.end(), [&](const GameObject* o) { return o->name() == name; }));
  }
  // A round of the scene's drone striking the player with the health spent: a fatal hit, which leaves its sparks.
  // The failure it calls is taken back, so that the level stays in play for the next one.
  void fatalHit() {
    UserInterface::healthOfPlayer = 0;
    UserInterface::levelFailBool = false;
    // Made high above the street, where nothing touches it before it reaches the player.
    const Vec3 above = player->transform().position() + Vec3(0, 60, 0);
    const Ref<GameObject> round(world->instantiate(*drone->Bullets.get(), above, Quat(1, 0, 0, 0)));
    world->step(kFrame);
    ASSERT_NE(round.get(), nullptr);
    round->getComponent<dronebulletmanage>()->onTriggerEnter(*player);
  }

  HeadlessLevel level;
  World* world = nullptr;
  DroneAttack* drone = nullptr;
  Collider* player = nullptr;
};

TEST_F(Level2DroneRunTest, FatalHitsForMinutesLeaveTheObjectCountFlat) {
  run(1);
  ASSERT_NE(world->find("User Interface"), nullptr);
  world->find("User Interface")->getComponent<UserInterface>()->OkBtn();
  run(10);  // the intro: the play starts, the drone with it
  const std::vector<DroneAttack*> drones = world->findObjectsOfType<DroneAttack>();
  ASSERT_FALSE(drones.empty());
  drone = drones.front();
  ASSERT_NE(world->find("Player"), nullptr);
  player = world->find("Player")->getComponentInChildren<Collider>();
  ASSERT_NE(player, nullptr);

  // A hit every third of a second, as fast as the drone fires.
  const auto hitFor = [this](int seconds) {
    for (int i = 0; i < seconds * 3; ++i) {
      fatalHit();
      run(1.0f / 3 - kFrame);
    }
  };
  hitFor(60);
  const int settled = static_cast<int>(world->sceneObjects().size());
  int most = settled, mostSparks = 0;
  for (int minute = 0; minute < 4; ++minute) {
    hitFor(60);
    most = std::max(most, static_cast<int>(world->sceneObjects().size()));
    mostSparks = std::max(mostSparks, named("Sparks(Clone)"));
  }
  EXPECT_GT(mostSparks, 0);
  EXPECT_LE(mostSparks, 24);  // the sparks of the last seven seconds of hits at most
  EXPECT_LE(most, settled + 40) << "objects after a minute: " << settled;
}

}  // namespace
}  // namespace sniper::test
