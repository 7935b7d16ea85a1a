// sniper check-content: one pass over a folder reports every problem as one located line (a missing reference, an
// unknown component, a bad field type, bad bindings, a broken prefab and bad JSON); what the game's loader refuses,
// it refuses with the loader's own line; every component reports its set-up (copies of the shipped level scenes
// with mistakes planted in them); and the shipped content has none.
#include "runner/check_content.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

// Gives each test its own content folder with empty scenes and prefabs subfolders, which the test
// fills before it calls checkContent on it. The tests of one process reuse the same path one after
// another, so TearDown has to delete it whole.
class CheckContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("sniper-check-content-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
  }
  void TearDown() override {
    fs::remove_all(dir);
    // Static state outlives the worlds a test loads, so it is put back before the next test
    // starts.
    Registry::get().resetStatics();
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before checkContent reads it. It creates no folders: the parent of `file` must exist already.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
  std::string joined(const std::vector<std::string>& lines) const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
  fs::path dir;
};

// A copy of the shipped content in which scenes are edited by text: each edit replaces every `from` of its scene.
class PlantedContentTest : public CheckContentTest {
 protected:
  // `scene` is the file name without .json. `from` must match the file's raw text exactly, spaces
  // and line breaks included, since nothing is parsed.
  struct Edit {
    std::string scene, from, to;
  };
  void SetUp() override {
    CheckContentTest::SetUp();
    // The copy has no overwrite option and would throw on a file that already exists, so it starts
    // from no folder at all.
    fs::remove_all(dir);
    fs::copy(SNIPER_CONTENT_DIR, dir, fs::copy_options::recursive);
  }
  // Edits run in order and each reads the file afresh, so several edits of one scene add up. A
  // failed ASSERT leaves only this function: the remaining edits are skipped, but the calling test
  // goes on.
  void plant(const std::vector<Edit>& edits) {
    for (const Edit& e : edits) {
      const fs::path file = dir / "scenes" / (e.scene + ".json");
      std::ifstream in(file);
      // The extra parentheses around the first argument keep this from being parsed as a function
      // declaration.
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      size_t at = text.find(e.from);
      // Stops a planted mistake from silently vanishing when the wording of a shipped scene
      // changes.
      ASSERT_NE(at, std::string::npos) << e.scene << " has no " << e.from;
      // The search resumes behind the inserted text. Some edits keep `from` inside `to`, as the
      // Level3 ones that add an override do; searching from `at` again would find the same text
      // for ever.
      for (; at != std::string::npos; at = text.find(e.from, at + e.to.size())) text.replace(at, e.from.size(), e.to);
      std::ofstream(file) << text;
    }
  }
};

TEST_F(CheckContentTest, EveryProblemOfAFolderIsFoundInOnePass) {
  write("prefabs/lamp.json", R"({"root": {"name": "Lamp", "components": [{"type": "Light", "intensity": 2}],
                                          "children": [{"name": "Bulb"}]}})");
  // Reported twice: once for the prefab file itself and once through 'Sign', the object in Street
  // that uses it.
  write("prefabs/broken.json", R"({"root": {"name": "Broken", "components": [{"type": "Light", "colour": 1}]}})");
  // Each reference fails in its own way: 'Nowhere/Else' finds no object, 'Panel' has a Button but
  // no operation 'Vanish', and 'Lamp Post' exists but carries no Button. Panel's AudioSource has
  // two bad fields, and both must be reported.
  write("scenes/Street.json", R"({"objects": [
    {"name": "Panel", "components": [
      {"type": "Button", "onClick": [{"target": {"ref": "Nowhere/Else"}, "component": "Button", "op": "setInteractable"}]},
      {"type": "Objectives"},
      {"type": "AudioSource", "volume": "loud", "clip": "no_such_clip"}]},
    {"name": "Menu", "components": [
      {"type": "Button", "onClick": [{"target": {"ref": "Panel"}, "component": "Button", "op": "Vanish"}]},
      {"type": "Button", "onClick": [{"target": {"ref": "Lamp Post"}, "component": "Button", "op": "setInteractable"}]}]},
    {"prefab": "lamp", "name": "Lamp Post", "overrides": {"Wick": {"active": false}}},
    {"prefab": "broken", "name": "Sign"}
  ]})");
  // The stray comma stands after the first line break, hence the 2 in the expected "[Bad.json:2]".
  write("scenes/Bad.json", "{\"objects\": [\n  {\"name\": 1,}\n]}");

  const std::vector<std::string> problems = checkContent(dir.string());
  std::ostringstream all;
  for (const auto& p : problems) all << p << "\n";
  // Matched as parts of the output, in no fixed order. The first entry is also contained in the
  // 'Sign' line, so finding it doesn't prove that the prefab's own line is there; the count below
  // does.
  const char* expected[] = {
      "[broken.json] 'Broken': unknown field 'colour' of Light",
      "[Bad.json:2] bad JSON",
      "[Street.json] 'Panel': unknown component 'Objectives'",
      "[Street.json] 'Panel': AudioSource.volume: expected a number, got \"loud\"",
      "[Street.json] 'Panel': AudioSource.clip:",
      "[Street.json] 'Menu': Button.onClick: [0]: unknown operation 'Vanish' of Button",
      "[Street.json] 'Lamp Post': override of a missing object 'Wick'",
      "[Street.json] 'Sign': prefab 'broken': [broken.json] 'Broken': unknown field 'colour' of Light",
      "[Street.json] 'Panel': onClick: no object at path 'Nowhere/Else'",
      "[Street.json] 'Menu': onClick: object 'Lamp Post' has no Button",
  };
  for (const char* e : expected) EXPECT_NE(all.str().find(e), std::string::npos) << e << "\nin:\n" << all.str();
  EXPECT_EQ(problems.size(), std::size(expected)) << all.str();

  // The command must find the same ten problems in the folder, print their number and turn them
  // into a failing exit code.
  std::ostringstream out, err;
  EXPECT_EQ(runCheckContentCommand({dir.string()}, out, err), kExitBadInput);
  EXPECT_NE(out.str().find("10 problems"), std::string::npos) << out.str();
}

TEST_F(CheckContentTest, WhatTheGameRefusesToLoadIsAProblemInTheLoadersOwnWords) {
  std::string deep = "{\"name\": \"Leaf\"}";
  // Wraps the leaf from the inside out, so N0 ends up outermost and N100 holds the leaf: 101
  // wrappers and the leaf make 102 levels, past the limit of 100.
  for (int i = 100; i >= 0; --i) deep = "{\"name\": \"N" + std::to_string(i) + "\", \"children\": [" + deep + "]}";
  struct Case {
    std::string scene, text, says;
  };
  // The two numbers fail at different stages. 1e999 overflows a double, so the JSON parser refuses
  // it and can give a line; 1e39 parses as a double but exceeds the largest float, about 3.4e38,
  // and is refused at the field.
  const Case cases[] = {
      {"Deep", "{\"objects\": [" + deep + "]}", "objects nest deeper than 100 levels"},
      {"Huge", "{\"objects\": [\n  {\"name\": \"X\", \"position\": [1e999, 0, 0]}]}",
       "[Huge.json:2] bad JSON: number overflow parsing '1e999'"},
      {"Wide", "{\"objects\": [{\"name\": \"X\", \"components\": [{\"type\": \"Light\", \"intensity\": 1e39}]}]}",
       "Light.intensity: number 1e+39 is out of range"},
  };
  for (const Case& c : cases) write("scenes/" + c.scene + ".json", c.text);
  const std::string all = joined(checkContent(dir.string()));
  ContentLibrary lib(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Stays empty if the scene loads without an exception, and then the search for `says` fails
    // the test.
    std::string refused;
    try {
      World world;
      lib.loadScene(world, c.scene);
    } catch (const ContentError& e) {
      refused = e.what();
    }
    EXPECT_NE(refused.find(c.says), std::string::npos) << refused;
    EXPECT_NE(all.find(c.says), std::string::npos) << all;
  }
  // The checker also names the place in the nest, by its path from the outermost object down.
  EXPECT_NE(all.find("[Deep.json] 'N0/N1/N2/"), std::string::npos) << all;
  EXPECT_EQ(checkContent(dir.string()).size(), std::size(cases)) << all;
}

TEST_F(PlantedContentTest, ARenamedEscapeTargetOrAMissingObjectLookedUpByNameIsOneLocatedLine) {
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    std::string line;
  };
  // The first case renames the agent and the references to it together, so no reference breaks and
  // only the lookup by the name 'Soldier' fails. The second renames an object through a prefab
  // override; the third deletes the object by replacing it with nothing.
  const Case cases[] = {
      {"the escaping agent renamed",
       {{"Level1", "\"name\": \"Soldier\"", "\"name\": \"Agent\""},
        {"Level1", "{\"ref\": \"Soldier\"}", "{\"ref\": \"Agent\"}"}},
       "[Level1.json] 'Escape Point': EndPoint: the escape target 'Soldier' is not in the scene"},
      {"no FirePosition1",
       {{"Level3", "\"Player Spawn/Player\": {\"active\": false},",
         "\"Player Spawn/Player\": {\"active\": false}, \"Player Spawn/FirePosition1\": {\"name\": \"Aim\"},"}},
       "[Level3.json] 'GamePlay/Drone': DroneAttack: looks up the object \"FirePosition1\", which the scene does not "
       "hold"},
      {"no escape point",
       {{"Level2",
         "{\"name\": \"Escape Point\", \"position\": [10.2, 0.16, 140], \"components\": [{\"type\": \"EndPoint\"}]},",
         ""}},
       "[Level2.json] 'User Interface': UserInterface: the scene's escape rule has no escape point (an object with an "
       "EndPoint)"},
  };
  const fs::path shipped = dir / "scenes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the shipped scenes back before each case, or the mistake of the case before would be
    // reported again and break the comparison with a single line. Prefabs are never edited, so
    // they stay.
    fs::remove_all(shipped);
    fs::copy(fs::path(SNIPER_CONTENT_DIR) / "scenes", shipped);
    plant(c.edits);
    // Compares the whole list, so a second line caused by the same mistake fails the case too.
    EXPECT_EQ(checkContent(dir.string()), std::vector<std::string>{c.line});
  }
}

TEST_F(PlantedContentTest, EveryPlantedSetUpMistakeIsReportedInOnePass) {
  // The distances follow from the coordinates: the Level1 point moves from z 171 to z 150, 21 m
  // from the route's end, and the Level2 route now starts at z 135 with the escape point at z 140
  // and the same x, 5 m away.
  plant({
      // A start manager without its picture and one of its six rifles.
      {"Level1", "\"imgColor\": {\"ref\": \"Start Manager/Fade Canvas/Fade\"},", ""},
      {"Level1", ",\n                {\"ref\": \"Player Spawn/Player/Main Camera/AssaultRifle04\"}]", "]"},
      // A first-play gate without its button.
      {"Level1", "\"tapButton\": {\"ref\": \"Start Manager/Fade Canvas/Tap Button\"},", ""},
      // The escape point moved 21 m short of where the agent's route ends.
      {"Level1", "\"position\": [0, 0.1, 171], \"components\": [{\"type\": \"EndPoint\"}]",
       "\"position\": [0, 0.1, 150], \"components\": [{\"type\": \"EndPoint\"}]"},
      // A driver who starts 5 m from his escape point.
      {"Level2", "[[8.6, 0.16, 116], [9.6, 0.16, 122],", "[[10.2, 0.16, 135], [9.6, 0.16, 137],"},
      // No music source for the start manager, no second fire position for the drone's bullets.
      {"Level3", "{\"name\": \"soundController\",", "{\"name\": \"Music\","},
      {"Level3", "\"Player Spawn/Player\": {\"active\": false},",
       "\"Player Spawn/Player\": {\"active\": false}, \"Player Spawn/FirePosition2\": {\"name\": \"Aim\"},"},
      // The range: the zoom dial without a mission start manager, the slider beside the scope button.
      {"Range", "\"HUD/ScopeButton\": {\"active\": false}",
       "\"HUD/ScopeButton\": {\"active\": true}, \"Zoom Dial\": {\"active\": true}"},
      // The nightclub's script without the leader whose death it watches for.
      {"Level15", ",\n        \"Boos\": {\"ref\": \"Mafia Leader\"}", ""},
  });
  const std::vector<std::string> problems = checkContent(dir.string());
  const std::string all = joined(problems);
  // Nine edits give ten lines, because the one Range edit turns on both the scope button and the
  // zoom dial, and each is a problem of its own.
  const char* expected[] = {
      "[Level1.json] 'Start Manager': StartManagerLevelone: gun names 5 of the 6 rifles it enables",
      "[Level1.json] 'Start Manager': StartManagerLevelone: imgColor is not set",
      "[Level1.json] 'First Time': FirstTime: tapButton is not set",
      "[Level1.json] 'Escape Point': EndPoint: the route of 'Soldier' ends 21.0 m from the escape point, not within "
      "2.0 m",
      "[Level2.json] 'Escape Point': EndPoint: the route of 'Driver' starts 5.0 m from the escape point, closer than "
      "20.0 m",
      "[Level3.json] 'Start Manager': StartManagerLevelthree: looks up the object \"soundController\", which the scene "
      "does not hold",
      "[Level3.json] 'GamePlay/Drone': DroneAttack: looks up the object \"FirePosition2\", which the scene does not "
      "hold",
      "[Range.json] 'Player/Zoom Dial': zoomcontroller: the zoom dial is on in a scene without a mission start manager "
      "to enable the rifles again",
      "[Range.json] 'Player/HUD/Zoom Slider': GunZoom: the zoom slider is on beside the scope button "
      "('Player/HUD/ScopeButton')",
      "[Level15.json] 'Level Script': Level15Script: Boos is not set",
  };
  for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << "\nin:\n" << all;
  EXPECT_EQ(problems.size(), std::size(expected)) << all;
}

TEST_F(PlantedContentTest, TheZoomSliderNeverSharesASceneWithTheZoomPad) {
  // Only the pad's area changes, from zero size to 130 by 130; the slider is already on in the
  // shipped scene. An empty area therefore counts as no pad.
  plant({{"Range", "\"touchZoom\": {\"Position\": \"MiddleRight\", \"ButtonArea\": [0, 0, 0, 0]}",
          "\"touchZoom\": {\"Position\": \"MiddleRight\", \"ButtonArea\": [-48, -24, 130, 130]}"}});
  EXPECT_EQ(checkContent(dir.string()),
            std::vector<std::string>{"[Range.json] 'Player/HUD/Zoom Slider': GunZoom: the zoom slider is on beside the "
                                     "zoom pad (touchZoom of 'Player')"});
}

TEST_F(CheckContentTest, APrefabOfSeveralObjectsIsCheckedAsTheLoaderPlacesIt) {
  // Lamp refers to an object under the other root, Post. That must resolve, so this prefab adds no
  // line of its own.
  write("prefabs/post.json", R"({"objects": [
    {"name": "Post", "children": [{"name": "Mark", "components": [{"type": "Button"}]}]},
    {"name": "Lamp", "components": [{"type": "Button", "onClick": [
       {"target": {"ref": "Post/Mark"}, "component": "Button", "op": "setInteractable"}]}]}]})");
  // With several roots, "." leads to no object, and the problem is located in the prefab's own
  // file.
  write("prefabs/selfish.json", R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [
       {"target": {"ref": "."}, "component": "Button", "op": "setInteractable"}]}]}]})");
  // Two mistakes among valid uses: the 'name' key and the override of 'Post/Gate' are refused,
  // while the override of 'Lamp' and Menu's reference to it are accepted. Lamp is found by its own
  // name, even though the override makes it inactive.
  write("scenes/Street.json", R"({"objects": [
    {"prefab": "post", "name": "Post 2", "overrides": {"Post/Gate": {"active": false}, "Lamp": {"active": false}}},
    {"name": "Menu", "components": [
      {"type": "Button", "onClick": [{"target": {"ref": "Lamp"}, "component": "Button", "op": "setInteractable"}]}]}
  ]})");
  const std::vector<std::string> problems = checkContent(dir.string());
  std::ostringstream all;
  for (const auto& p : problems) all << p << "\n";
  const char* expected[] = {
      "[selfish.json] 'A': onClick: no object at path '.'",
      "[Street.json] 'post': unknown key 'name': 'post' is a prefab of several objects",
      "[Street.json] '': override of a missing object 'Post/Gate'",
  };
  for (const char* e : expected) EXPECT_NE(all.str().find(e), std::string::npos) << e << "\nin:\n" << all.str();
  EXPECT_EQ(problems.size(), std::size(expected)) << all.str();
}

// Runs on the shipped folder itself, not a copy. The planted tests lean on this result: a problem
// already in the shipped content would add a line to their exact counts as well.
TEST_F(CheckContentTest, TheShippedContentIsSound) {
  std::ostringstream out, err;
  EXPECT_EQ(runCheckContentCommand({SNIPER_CONTENT_DIR}, out, err), kExitOk) << out.str() << err.str();
}

}  // namespace
}  // namespace sniper
