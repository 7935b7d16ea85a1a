// The shipped characters' own differences: a crowd of one prefab comes out with no two bodies alike, the same body
// at the same place looks the same on every run, the skin parts of a body keep drawing from one material, and the
// colliders the rifle and the bullets meet are never touched.
#include "game/ambient/look_variety.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/material.hpp"
#include "platform/render/scene/mesh_renderer.hpp"

namespace sniper {
namespace {

class LookVarietyTest : public ::testing::Test {
 protected:
  LookVarietyTest() : lib(SNIPER_CONTENT_DIR) {}
  ~LookVarietyTest() override { Registry::get().resetStatics(); }
  GameObject& drop(const std::string& prefab, const std::string& name, Vec3 at) {
    const std::string text = R"({"objects": [{"prefab": ")" + prefab + R"(", "name": ")" + name +
                             R"(", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                             std::to_string(at.z) + "]}]}";
    return *lib.loadSceneText(world, "Crowd.json", text).at(0);
  }
  World world;
  ContentLibrary lib;
};

glm::vec4 colourOf(GameObject& body, const char* path) {
  Transform* t = body.transform().find(path);
  EXPECT_NE(t, nullptr) << path;
  return t ? t->gameObject().getComponent<RendererComponent>()->sharedMaterial()->colour() : glm::vec4(0);
}

// What a player sees differ between two bodies of one prefab.
using Look = std::tuple<float, float, float, float, std::string, float>;

Look lookOf(GameObject& body) {
  const glm::vec4 skin = colourOf(body, "Hips/Spine/Head/Skull");
  const glm::vec4 brow = colourOf(body, "Hips/Spine/Head/BrowLeft");
  std::string style;
  for (Transform* c : body.transform().find("Hips/Spine/Head")->children()) {
    if (c->gameObject().name().starts_with("Hair ") && c->gameObject().activeSelf()) style += c->gameObject().name();
  }
  return {skin.r, skin.g, brow.r, brow.g, style, body.transform().find("Hips/Spine/Chest")->localScale().x};
}

TEST_F(LookVarietyTest, NoTwoOfACrowdAlikeAndEachTheSameEveryRun) {
  for (const char* prefab : {"civilian", "civilian_woman", "civilian_suit", "commuter_red"}) {
    std::set<Look> seen;
    std::vector<Look> first;
    for (int i = 0; i < 8; ++i) {
      GameObject& body = drop(prefab, "Walker " + std::to_string(i), Vec3(2.4f * i, 0.16f, 40 + 7.0f * i));
      const Look look = lookOf(body);
      EXPECT_TRUE(seen.insert(look).second) << prefab << " " << i << " looks like another of the crowd";
      first.push_back(look);
      world.destroy(&body);
    }
    for (int i = 0; i < 8; ++i) {
      GameObject& again = drop(prefab, "Walker " + std::to_string(i), Vec3(2.4f * i, 0.16f, 40 + 7.0f * i));
      EXPECT_EQ(lookOf(again), first[i]) << prefab << " " << i << ": the same name and place give the same look";
      world.destroy(&again);
    }
  }
}

TEST_F(LookVarietyTest, OnlyMeshesChange) {
  GameObject& body = drop("civilian", "Walker", Vec3(3, 0, 50));
  Transform* torso = body.transform().find("Hips/Spine/Torso");
  ASSERT_NE(torso, nullptr);
  EXPECT_EQ(torso->localScale(), Vec3(0.42f, 0.5f, 0.24f));
  EXPECT_EQ(torso->gameObject().getComponent<BoxCollider>()->size, Vec3(1));
  EXPECT_EQ(body.transform().find("Hips/LeftLeg/LeftThigh")->localScale(), Vec3(0.15f, 0.23f, 0.15f));
  EXPECT_FLOAT_EQ(body.transform().find("Hips/Spine/Head")->gameObject().getComponent<SphereCollider>()->radius, 0.14f);
  // Every skin part draws with the one material the body was given, so they batch with the other bodies'.
  const auto* variety = body.getComponent<LookVariety>();
  ASSERT_NE(variety, nullptr);
  ASSERT_GT(variety->skin.size(), 6u);
  const render::Material* shared = nullptr;
  for (const std::string& path : variety->skin) {
    const auto* m = body.transform().find(path)->gameObject().getComponent<RendererComponent>()->sharedMaterial().get();
    if (!shared) shared = m;
    EXPECT_EQ(m, shared) << path;
  }
}

TEST_F(LookVarietyTest, APartTheBodyLacksIsReportedAndSkipped) {
  GameObject& o = world.createObject("Body");
  auto& v = o.addComponent<LookVariety>();
  v.styles = {"Hair short", "Nowhere"};
  v.build = {"Chest"};
  SetupReport report("Crowd.json", "Crowd", {&o});
  report.checkEveryComponent();
  ASSERT_EQ(report.problems().size(), 3u);
  EXPECT_NE(report.problems()[0].find("LookVariety: no part 'Hair short'"), std::string::npos) << report.problems()[0];
  v.awake();  // nothing to change, nothing to break
}

}  // namespace
}  // namespace sniper
