// The prop prefabs that ship, dropped into a small scene: rotors, wheels and fans turn about the axes that make them
// look right, the warning light keeps its rhythm, and the explosion swells and removes itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/ambient/tyrerotation.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/scene/mesh_renderer.hpp"

namespace sniper {
namespace {

// Loads prop prefabs from the content folder and checks that their parts, pivots and components
// fit together once the scene runs. Each test drops a prefab into the fixture's world, finds parts
// by their path under its root, steps for some seconds and compares directions, scales or material
// values. Part names and the axes of the pivots are therefore something the prefabs must keep.
constexpr float kFrame = 1.0f / 60;

class ShippedPropsTest : public ::testing::Test {
 protected:
  ShippedPropsTest() : lib(SNIPER_CONTENT_DIR) { AnimationSystem::install(world); }
  ~ShippedPropsTest() override { Registry::get().resetStatics(); }
  // Builds a scene with one object and returns its root; drop("explosion") loads {"objects":
  // [{"prefab": "explosion"}]}. The name goes into the JSON as it is, so it must need no escaping.
  // at(0) throws if the load gives no root.
  GameObject& drop(const std::string& prefab) {
    auto roots = lib.loadSceneText(world, "Props.json", R"({"objects": [{"prefab": ")" + prefab + R"("}]})");
    return *roots.at(0);
  }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a difference such as 2.3 - 1.2 that falls just
    // short of 66 frames still runs 66.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.step(kFrame);
  }
  Transform& part(GameObject& root, const char* path) {
    Transform* t = root.transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
  World world;
  ContentLibrary lib;
};

// True for either direction along the axis, within about 2.6°. Only v is normalised; axis must
// already have length 1.
bool along(Vec3 v, Vec3 axis) { return std::abs(glm::dot(glm::normalize(v), axis)) > 0.999f; }

TEST_F(ShippedPropsTest, RotorsAndFanTurnAboutTheirMasts) {
  GameObject& heli = drop("helicopter");
  GameObject& fan = drop("rooftop_fan");
  Transform& rotor = part(heli, "Main Rotor");
  Transform& tail = part(heli, "Tail Rotor");
  Transform& blades = part(fan, "Blades");
  const Vec3 bladeBefore = part(heli, "Main Rotor/Blade A").right();
  const Vec3 tailBefore = part(heli, "Tail Rotor/Blade A").right();
  const Vec3 fanBefore = blades.forward();
  // 15 frames. At the 20° a frame that rotators_test.cpp expects of rotateblade, the tail rotor is
  // then near 300°, well away from its start. A run of 18 frames would be a full turn, and the
  // blade would look unmoved.
  run(0.25f);
  EXPECT_TRUE(along(rotor.forward(), {0, 1, 0})) << "HeliFan turns about the rotor's z: the mast";
  EXPECT_TRUE(along(tail.up(), {1, 0, 0})) << "rotateblade turns about the tail rotor's y: sideways";
  EXPECT_TRUE(along(blades.up(), {0, 1, 0}));
  EXPECT_LT(glm::dot(part(heli, "Main Rotor/Blade A").right(), bladeBefore), 0.9f);
  EXPECT_LT(glm::dot(part(heli, "Tail Rotor/Blade A").right(), tailBefore), 0.9f);
  EXPECT_LT(glm::dot(blades.forward(), fanBefore), 0.9f);
  EXPECT_NEAR(part(heli, "Main Rotor/Blade A").right().y, 0, 1e-3f) << "the disc stays level";

  auto* loop = part(heli, "Rotor Sound").gameObject().getComponent<AudioSource>();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop);
  EXPECT_EQ(loop->volume, 1) << "the effects volume, full on a fresh install";
}

TEST_F(ShippedPropsTest, EveryWheelOfADrivingCarRollsForward) {
  GameObject& car = drop("traffic_car");
  // tyrerotation collects its wheels when it starts, so the car has to be in the scene before the
  // first step.
  world.createObject("Traffic").addComponent<tyrerotation>();
  run(kFrame);
  auto* rotator = world.findObjectOfType<tyrerotation>();
  ASSERT_EQ(rotator->tyregmRight.size(), 2u);
  ASSERT_EQ(rotator->tyregmLeft.size(), 2u);
  std::vector<Transform*> wheels;
  for (const auto& w : rotator->tyregmRight) wheels.push_back(&w->transform());
  for (const auto& w : rotator->tyregmLeft) wheels.push_back(&w->transform());
  for (Transform* w : wheels) {
    SCOPED_TRACE(w->gameObject().name());
    // Right tyres turn negatively about their own x and left ones positively, so their axles must
    // point opposite ways for both to roll forward. along() accepts either.
    EXPECT_TRUE(along(w->right(), {1, 0, 0})) << "the axle runs across the car";
    EXPECT_TRUE(w->isChildOf(car.transform()));
  }
  std::vector<Vec3> tops;
  for (Transform* w : wheels) tops.push_back(w->up());
  world.step(kFrame);
  // A frame of 0.0167 s can pass without a 0.02 s physics step, but two frames cannot.
  world.step(kFrame);  // at least one physics step
  for (size_t i = 0; i < wheels.size(); ++i) {
    SCOPED_TRACE(wheels[i]->gameObject().name());
    EXPECT_GT(wheels[i]->up().z, tops[i].z + 0.05f) << "the top of the wheel moves towards the car's front";
  }
}

TEST_F(ShippedPropsTest, WarningLightIsLitForASecondAndDarkForOneAndAHalf) {
  GameObject& light = drop("blinking_light");
  Transform& lit = part(light, "Lamp On");
  Transform& glow = part(light, "Glow");
  struct Sample {
    float at;  // seconds since the scene started
    bool on;
  };
  float now = 0;
  // Lit from 0 to 1 s, dark to 2.5, lit to 3.5, then dark again. The samples keep at least 0.1 s
  // away from each change, so a frame's shift does not matter.
  for (const Sample& s : {Sample{0.5f, true}, Sample{1.2f, false}, Sample{2.3f, false}, Sample{2.7f, true},
                          Sample{3.4f, true}, Sample{3.7f, false}}) {
    SCOPED_TRACE(s.at);
    run(s.at - now);
    now = s.at;
    EXPECT_EQ(lit.localScale().x > 0.3f, s.on);
    EXPECT_EQ(glow.localScale().x > 1, s.on);
  }
  EXPECT_GT(part(light, "Lamp Off").localScale().x, 0.3f) << "the dark lamp always shows";
}

TEST_F(ShippedPropsTest, ExplosionSwellsItsCoreAndRemovesItself) {
  GameObject& blast = drop("explosion");
  const Ref<GameObject> alive = &blast;
  auto* fireball = part(blast, "Fireball").gameObject().getComponent<MeshRenderer>();
  run(0.05f);
  const float early = fireball->material()->getFloat("_Radius");
  EXPECT_LT(early, 0) << "a small ball is all glow";
  run(0.3f);
  const float grown = fireball->material()->getFloat("_Radius");
  // With the core at half the smallest world scale less 2, this needs a scale above 11, while the
  // negative radius before it means one below 4.
  EXPECT_GT(grown, 3.5f);
  EXPECT_NE(fireball->material()->getTexture("_RampTex"), nullptr);
  const Vec4 centre = fireball->material()->getVector("_SpherePos");
  EXPECT_GT(centre.y, 1) << "the fireball rises";
  EXPECT_EQ(centre.w, 0);
  // This reaches 87 frames, or 1.45 s, and the next run 93, or 1.55 s, on either side of the 1.5 s
  // life. The fireball pointer is not used from here on, as its object goes with the blast.
  run(1.1f);
  EXPECT_TRUE(alive);
  run(0.1f);
  EXPECT_FALSE(alive) << "gone 1.5 s after it appeared";
}

}  // namespace
}  // namespace sniper
