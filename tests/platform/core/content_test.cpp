// Scenes and prefabs from JSON: instances with overrides, references, and one clear message for each broken file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/op_binding.hpp"
#include "platform/core/scene_loader.hpp"
#include "probe.hpp"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

class Switch : public Component {
 public:
  OpBinding onPress;
  std::vector<Ref<Probe>> probes;
};

SNIPER_BIND(Switch) { bind<Switch>("Switch").field("onPress", &Switch::onPress).field("probes", &Switch::probes); }

class ContentTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    dir = fs::temp_directory_path() / ("sniper-content-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    write("prefabs/guard.json", R"({
      // a guard with a head
      "root": {"name": "Guard", "tag": "Enemy", "components": [{"type": "Probe", "label": "guard", "other": {"ref": "Head"}}],
               "children": [{"name": "Head", "tag": "Head", "position": [0, 1.7, 0]}]}
    })");
  }
  void TearDown() override {
    fs::remove_all(dir);
    CoreTest::TearDown();
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  std::string loadError(const std::string& text) {
    write("scenes/Bad.json", text);
    ContentLibrary lib(dir);
    try {
      lib.loadScene(world, "Bad");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir;
};

TEST_F(ContentTest, PrefabInstancesOverridesAndReferences) {
  write("scenes/Street.json", R"({"objects": [
    {"prefab": "guard", "name": "Frank", "position": [5, 0, 0],
     "overrides": {"Head": {"tag": "BossHead", "components": {}}, ".": {"components": {"Probe": {"count": 3}}}}},
    {"name": "Switch", "components": [{"type": "Switch",
       "onPress": {"target": {"ref": "Frank"}, "component": "Probe", "op": "Add", "arg": 2},
       "probes": [{"ref": "Frank"}, null]}]},
    {"name": "Spawner", "components": [{"type": "Probe", "label": "s", "other": {"prefab": "guard"}}]}
  ]})");
  ContentLibrary lib(dir);
  lib.loadScene(world, "Street");
  GameObject* frank = world.find("Frank");
  ASSERT_NE(frank, nullptr);
  EXPECT_EQ(frank->tag(), "Enemy");
  EXPECT_EQ(frank->transform().position(), Vec3(5, 0, 0));
  auto* probe = frank->getComponent<Probe>();
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(probe->label, "guard");
  ASSERT_TRUE(probe->other);
  EXPECT_EQ(probe->other->path(), "Frank/Head");  // the instance's own head, not the template's
  EXPECT_EQ(probe->other->tag(), "BossHead");

  auto* sw = world.find("Switch")->getComponent<Switch>();
  ASSERT_EQ(sw->probes.size(), 2u);
  EXPECT_EQ(sw->probes[0].get(), probe);
  EXPECT_FALSE(sw->probes[1]);
  EXPECT_TRUE(sw->onPress.invoke());
  EXPECT_EQ(probe->count, 5);

  // A template reference spawns a fresh guard whose head reference points into the copy.
  GameObject* templ = world.find("Spawner")->getComponent<Probe>()->other.get();
  ASSERT_NE(templ, nullptr);
  EXPECT_TRUE(templ->isTemplate());
  EXPECT_EQ(world.findAllWithTag("Enemy").size(), 1u);  // templates are never found
  GameObject* spawned = world.instantiate(*templ);
  EXPECT_EQ(spawned->getComponent<Probe>()->other->transform().parent(), &spawned->transform());
}

TEST_F(ContentTest, BrokenFilesNameTheFileThePathAndTheWord) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{\"objects\": [\n{\"name\": \"A\",\n}]}", "[Bad.json:3] bad JSON"},
      {R"({"objects": [{"name": "UI", "children": [{"name": "ObjPnl", "components": [{"type": "Objectives"}]}]}]})",
       "[Bad.json] 'UI/ObjPnl': unknown component 'Objectives'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
       "[Bad.json] 'A': unknown field 'lable' of Probe"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "many"}]}]})",
       "[Bad.json] 'A': Probe.count: expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": {"ref": "Nobody/Here"}}]}]})",
       "[Bad.json] 'A': no object at path 'Nobody/Here'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Switch", "onPress":
          {"target": {"ref": "A"}, "component": "Probe", "op": "Fly"}}]}]})",
       "unknown operation 'Fly' of Probe"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Switch", "onPress":
          {"target": {"ref": "A"}, "component": "Probe", "op": "Tick"}}]}]})",
       "object 'A' has no Probe"},
      {R"({"objects": [{"prefab": "missing"}]})", "prefab 'missing'"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "[Bad.json] 'A': unknown key 'colour'"},
      {R"({"objects": [{"prefab": "guard", "overrides": {"Arm": {"active": false}}}]})",
       "override of a missing object 'Arm'"},
      {R"({"objects": [{"name": "A", "layer": 40}]})", "layer must be 0..31"},
      {R"([1, 2])", "a scene must be a JSON object"},
  };
  for (const auto& c : cases) {
    const std::string err = loadError(c.text);
    EXPECT_NE(err.find(c.expected), std::string::npos) << "got: " << err << "\nfor: " << c.text;
  }
  // A failed load leaves nothing behind.
  EXPECT_TRUE(world.rootObjects().empty());
}

TEST_F(ContentTest, SelfContainingPrefabIsAnErrorNotARecursion) {
  write("prefabs/loop.json", R"({"root": {"name": "L", "children": [{"prefab": "loop"}]}})");
  EXPECT_NE(loadError(R"({"objects": [{"prefab": "loop"}]})").find("contains itself"), std::string::npos);
}

TEST_F(ContentTest, SceneNamesCannotLeaveTheContentFolder) {
  ContentLibrary lib(dir);
  EXPECT_THROW(lib.loadScene(world, "../prefabs/guard"), ContentError);
  EXPECT_THROW(lib.prefab(world, "../scenes/x"), ContentError);
}

TEST_F(ContentTest, InstalledLoaderReportsAndFailsTheLoad) {
  std::vector<std::string> diags;
  ScopedDiagSink sink(
      [&](std::string_view tag, std::string_view m) { diags.push_back(std::string(tag) + ": " + std::string(m)); });
  ContentLibrary lib(dir);
  lib.install(world);
  EXPECT_FALSE(world.loadSceneNow("Nowhere"));
  ASSERT_EQ(diags.size(), 1u);
  EXPECT_EQ(diags[0].rfind("SCENE: [Nowhere.json]", 0), 0u) << diags[0];
}

}  // namespace
}  // namespace sniper::test
