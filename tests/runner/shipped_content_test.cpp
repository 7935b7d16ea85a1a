// Every scene and prefab that ships loads: JSON, component types, fields, operations and references all resolve.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/hud/user_interface.hpp"
#include "game/state/level_table.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/scene_list.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/button.hpp"

namespace sniper {
namespace {

// Checks both directions of the list: each listed name has a scene in the content, and the list is
// as long as the constant says. The fixed indexes pin the order, with Level1 at 2 and Level20 at
// 21, so a scene inserted between them shows up here.
TEST(ShippedContentTest, TheBuildHasEverySceneOfTheRegistry) {
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  for (const auto& name : buildScenes()) EXPECT_TRUE(lib.hasScene(name)) << name;
  EXPECT_EQ(buildScenes().size(), static_cast<size_t>(kSceneCount));
  EXPECT_EQ(sceneBuildIndex("Menu"), 1);
  EXPECT_EQ(sceneBuildIndex("Level1"), 2);
  EXPECT_EQ(sceneBuildIndex("Level20"), 21);
  EXPECT_EQ(sceneBuildIndex(kMissionMenuScene), kMissionMenuBuildIndex);
}

// Each prefab and scene gets a World of its own, so nothing left by one can hide or cause a
// failure in the next.
TEST(ShippedContentTest, EverySceneAndPrefabLoads) {
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  for (const auto& name : lib.prefabNames()) {
    World world;
    EXPECT_NO_THROW(lib.prefab(world, name)) << name;
  }
  for (const auto& name : lib.sceneNames()) {
    World world;
    try {
      lib.loadScene(world, name);
      // One frame is run inside the try as well, so a ContentError thrown by the first step is
      // reported like one thrown by the load.
      world.step(1.0f / 60);
    } catch (const ContentError& e) {
      ADD_FAILURE() << e.what();
    }
    // Statics outlive the World of this iteration, so they are reset before the next scene loads.
    Registry::get().resetStatics();
  }
}

TEST(ShippedContentTest, EveryLevelSceneHasALevelControllerOrSaysItIsNotBuilt) {
  // A level scene without either leaves the player on a black screen that no key leaves.
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  // The range is half open: it starts at the first level's build index and covers kLevelSceneCount
  // indexes in a row.
  for (int index = kFirstLevelBuildIndex; index < kFirstLevelBuildIndex + kLevelSceneCount; ++index) {
    const std::string name = sceneNameAt(index);
    World world;
    lib.loadScene(world, name);
    // One counter serves both types, so a scene with neither (0), with both (2) or with one of
    // them twice (2) fails the check for exactly 1.
    int found = 0;
    for (GameObject* o : world.sceneObjects()) {
      for (const auto& c : o->components()) {
        // A component may have no type info; the empty name then matches neither type.
        const std::string type = c->typeInfo() ? c->typeInfo()->name : "";
        if (type == "UserInterface" || type == "LevelNotBuilt") ++found;
      }
    }
    EXPECT_EQ(found, 1) << name;
    Registry::get().resetStatics();
  }
}

TEST(ShippedContentTest, TheLevelTableKnowsWhichLevelsAreBuilt) {
  // The level select's notes and the loading screen's ad follow the table: a scene that lands flips its row.
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    World world;
    lib.loadScene(world, sceneNameAt(campaignBuildIndex(n)));
    // Set once any component in the scene is a LevelNotBuilt; the table must say the opposite.
    bool standIn = false;
    for (GameObject* o : world.sceneObjects()) {
      for (const auto& c : o->components()) standIn |= c->typeInfo() && c->typeInfo()->name == "LevelNotBuilt";
    }
    EXPECT_EQ(campaignLevelBuilt(n), !standIn) << "campaign level " << n;
    Registry::get().resetStatics();
  }
}

TEST(ShippedContentTest, TheCampaignMenuOpensTheMissionMenuAndItsCampaignButtonComesBack) {
  // Declared before the world, so it is destroyed after it: the loader set below keeps a reference
  // to this library.
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  World world;
  world.setSceneLoader([&lib](World& w, const std::string& name) {
    lib.loadScene(w, name);
    return true;
  });
  world.loadSceneNow(kMenuScene);
  world.step(1.0f / 60);
  // Presses a button by path and runs one frame, after which the callers read the active scene.
  // ASSERT_NE needs a function returning void and leaves only this lambda, not the whole test.
  const auto press = [&world](const char* path) {
    GameObject* o = world.find(path);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_TRUE(o->getComponent<Button>()->press()) << path;
    world.step(1.0f / 60);
  };
  press("Menu/Main Menu/Missions Button");
  EXPECT_EQ(world.activeSceneName(), kMissionMenuScene);
  press("UI/Menu Buttons/Campaign");
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
  Registry::get().resetStatics();
}

// What a character looks like: each drawn part of the body (below "Hips", leaving out what a scene hangs on the
// root) by its path, with its material.
std::map<std::string, std::string> looks(const GameObject& root) {
  std::map<std::string, std::string> out;
  // The root's own path is cut from the keys, so characters at different places can be compared:
  // "A/Hips/Spine" and "B/C/Hips/Spine" both give "Spine". The closing slash leaves out Hips
  // itself.
  const std::string body = root.path() + "/Hips/";
  root.visit(true, [&](const GameObject& o) {
    // Returns true for skipped objects too, because the root and Hips do not match the prefix but
    // the parts below them must still be visited.
    if (!o.path().starts_with(body)) return true;
    for (const auto& c : o.components()) {
      if (c->typeInfo() && c->typeInfo()->name == "MeshRenderer") {
        // The material is kept as the JSON text of its saved form, so two looks are equal when
        // their materials save alike, whichever World they live in.
        out[o.path().substr(body.size())] = c->typeInfo()->findField("material")->save(*c).dump();
      }
    }
    return true;
  });
  return out;
}

TEST(ShippedContentTest, TheMissionMapShowsEachBuiltMissionsTargetAsHeLooksInHisLevel) {
  ContentLibrary lib(SNIPER_CONTENT_DIR);
  int compared = 0;
  for (const Mission& m : missions()) {
    if (m.mapTarget.empty()) continue;
    SCOPED_TRACE(m.number);
    World level;
    lib.loadScene(level, std::string(m.scene));
    auto* ui = level.findObjectOfType<UserInterface>();
    // Clears what loading the level left in statics before the menu loads. The level World itself
    // stays alive, so ui and its boosGO can still be used below.
    Registry::get().resetStatics();
    if (!ui) continue;  // the mission's level is not built yet
    ASSERT_NE(ui->boosGO.get(), nullptr);
    World menu;
    lib.loadScene(menu, kMissionMenuScene);
    GameObject* figure = menu.find(std::string(m.mapTarget) + "/Figure");
    ASSERT_NE(figure, nullptr);
    const auto target = looks(*ui->boosGO);
    // Two empty maps would compare equal, so the target must have at least one drawn part for the
    // next check to mean anything.
    EXPECT_FALSE(target.empty());
    EXPECT_EQ(looks(*figure), target);
    Registry::get().resetStatics();
    ++compared;
  }
  // The loop skips missions without a map target or a UserInterface; the count keeps it from
  // passing after comparing too few.
  EXPECT_EQ(compared, 5);  // missions 1 to 5
}

}  // namespace
}  // namespace sniper
