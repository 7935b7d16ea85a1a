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

// Stands in for a UI widget. Its three fields cover an operation binding, a list of component
// references and a float, so each kind of field can be loaded and broken on its own.
class Switch : public Component {
 public:
  // Loaded from a JSON object with a target, a component, an operation and an optional argument. A
  // wrong operation or argument fails the load, before invoke() is ever reached.
  OpBinding onPress;
  // Each JSON element references an object, and the loader stores that object's Probe. A null
  // element keeps its place as an empty reference, so [Frank, null] gives two entries.
  std::vector<Ref<Probe>> probes;
  // A float, so that numbers which fit a double but not a float can be tried: -1e300 must be
  // refused here.
  float weight = 0;
};

// The strings are the words that scene files use for the type and its keys. A field left out here
// would be reported as unknown when a file names it.
SNIPER_BIND(Switch) {
  bind<Switch>("Switch")
      .field("onPress", &Switch::onPress)
      .field("probes", &Switch::probes)
      .field("weight", &Switch::weight);
}

// `depth` objects, each the only child of the one before, named N1, N2, ...
std::string chain(int depth, const std::string& innermost = "") {
  // chain(2, "X") gives {"name": "N1", "children": [{"name": "N2", "children": [X]}]}. The
  // innermost text must be valid inside a JSON array; when it is empty, the last object simply has
  // no children.
  std::string text;
  // Every pass leaves one object and one array open, so the second loop must run equally often to
  // close them. One level of objects therefore costs two levels of JSON nesting.
  for (int i = 1; i <= depth; ++i) text += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
  text += innermost;
  for (int i = 1; i <= depth; ++i) text += "]}";
  return text;
}

// Bindings carry it as a whole number: 1 reaches Turn as Right, a missing argument as 0, which is
// Left, and the name "Right" is refused.
enum class Side : int { Left = 0, Right = 1 };

// Takes one argument of each kind and keeps what it got, as text.
class Taker : public Component {
 public:
  // Differs from every text the operations write, so a binding that loads but never reaches its
  // operation shows up as a mismatch.
  std::string got = "nothing";
  void Count(int n) { got = "int " + std::to_string(n); }
  // std::to_string prints six decimals, so 0.25 becomes "float 0.250000". The test looks for
  // "float 0.25" inside it rather than comparing whole strings.
  void Scale(float f) { got = "float " + std::to_string(f); }
  void Toggle(bool b) { got = b ? "bool true" : "bool false"; }
  void Name(std::string n) { got = "string " + n; }
  // No JSON argument can stand for an object, so a binding to this operation that has an argument
  // must fail at load.
  void Pick(GameObject* o) { got = o ? "object" : "no object"; }
  void Ping() { got = "ping"; }
  void Turn(Side s) { got = "side " + std::to_string(static_cast<int>(s)); }  // an enumeration goes by its number
};

// The names here are the ones a binding's "op" may use, and they return in error messages as
// Taker.Count and so on.
SNIPER_BIND(Taker) {
  bind<Taker>("Taker")
      .op("Count", &Taker::Count)
      .op("Scale", &Taker::Scale)
      .op("Toggle", &Taker::Toggle)
      .op("Name", &Taker::Name)
      .op("Pick", &Taker::Pick)
      .op("Ping", &Taker::Ping)
      .op("Turn", &Taker::Turn);
}

// Gives each test a content folder of its own on disk, holding the guard prefab, next to the world
// from CoreTest. Tests write further files with write(), then load them through a ContentLibrary
// on that folder.
class ContentTest : public CoreTest {
 protected:
  // The base class is set up first and torn down last, so its world is there for as long as the
  // folder is.
  void SetUp() override {
    CoreTest::SetUp();
    // The process id and the test name keep test programs that run at the same time from sharing a
    // folder.
    dir = fs::temp_directory_path() / ("sniper-content-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    // The "Head" reference is a path from the prefab's root, so each instance must resolve it to
    // its own child. The comment inside the text also checks that the loader accepts comments in
    // JSON.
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
  // The stream is a temporary, so the file is flushed and closed when the statement ends and a
  // load on the next line sees all of it. An existing file is replaced; the subfolder must already
  // exist.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Returns the message of the failed load, or an empty string if the scene loaded. Searching an
  // empty string for the expected words finds nothing, so a scene that wrongly loads fails its
  // case. Exceptions other than ContentError pass through and fail the test.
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
  // Override keys are paths inside the instance, and "." is its root. Position and name are set
  // directly on the instance, while tag and label are left to the prefab.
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
  // The override changes one field and leaves the others: count is 3 from the scene, label is
  // still "guard" from the prefab.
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
  // The override set 3 and the binding's argument adds 2, which proves that the press reached this
  // instance with its argument.
  EXPECT_EQ(probe->count, 5);

  // A template reference spawns a fresh guard whose head reference points into the copy.
  GameObject* templ = world.find("Spawner")->getComponent<Probe>()->other.get();
  // A field can hold a whole prefab instead of an object of the scene. It then points to a
  // template, which exists apart from the placed objects and serves as the source for
  // instantiate().
  ASSERT_NE(templ, nullptr);
  EXPECT_TRUE(templ->isTemplate());
  EXPECT_EQ(world.findAllWithTag("Enemy").size(), 1u);  // templates are never found
  GameObject* spawned = world.instantiate(*templ);
  EXPECT_EQ(spawned->getComponent<Probe>()->other->transform().parent(), &spawned->transform());
}

TEST_F(ContentTest, PrefabOfSeveralObjectsPlacesThemSideBySide) {
  // A post with a guard in it and a lamp that watches the guard's head: three objects that refer to one another.
  write("prefabs/post.json", R"({"objects": [
    {"name": "Post", "position": [0, 10, 0], "children": [
       {"prefab": "guard", "name": "Guard"}, {"name": "Mark", "position": [0, 1.3, 0]}]},
    {"name": "Lamp", "components": [{"type": "Probe", "label": "lamp", "other": {"ref": "Post/Guard/Head"}}]},
    {"name": "Alarm", "components": [{"type": "Probe", "label": "alarm", "other": {"ref": "Lamp"}}]}
  ]})");
  // Alarm's override names Target, which comes later in the file, so references can be resolved
  // only once all the objects exist. "Post/Mark" must mean the first copy, at the top level, not
  // the one under Yard.
  write("scenes/Street.json", R"({"objects": [
    {"name": "Before"},
    {"prefab": "post", "overrides": {
       "Post": {"position": [4, 20, 0]}, "Post/Guard": {"active": false},
       "Alarm": {"components": {"Probe": {"other": {"ref": "Target"}}}}}},
    {"name": "Target", "components": [{"type": "Probe", "label": "target", "other": {"ref": "Post/Mark"}}]},
    {"name": "Yard", "children": [{"prefab": "post"}]}
  ]})");
  ContentLibrary lib(dir);
  lib.loadScene(world, "Street");
  std::vector<std::string> roots;
  for (GameObject* r : world.rootObjects()) roots.push_back(r->name());
  // The holder of the prefab's objects is never placed: they take its place in the order of the scene.
  EXPECT_EQ(roots, (std::vector<std::string>{"Before", "Post", "Lamp", "Alarm", "Target", "Yard"}));
  GameObject* post = world.find("Post");
  ASSERT_NE(post, nullptr);
  // Mark sits 1.3 above its parent, and the override moved Post from 10 to 20, so the world height
  // is 20 + 1.3 = 21.3.
  EXPECT_EQ(world.find("Post/Mark")->transform().position(), Vec3(4, 21.3f, 0));
  // Looks among Post's own children, so the guard under Yard cannot be taken for this one. A
  // missing child becomes null and stops at the assertion below instead of being dereferenced.
  GameObject* guard = post->transform().find("Guard") ? &post->transform().find("Guard")->gameObject() : nullptr;
  ASSERT_NE(guard, nullptr);
  EXPECT_FALSE(guard->activeSelf());
  // A reference inside the prefab points to this copy's objects, and an override can point out into the scene.
  EXPECT_EQ(world.find("Lamp")->getComponent<Probe>()->other.get(), &guard->transform().find("Head")->gameObject());
  // The prefab itself points Alarm at Lamp; the override replaces that reference with an object
  // outside the prefab.
  EXPECT_EQ(world.find("Alarm")->getComponent<Probe>()->other->name(), "Target");
  EXPECT_EQ(world.find("Target")->getComponent<Probe>()->other.get(), world.find("Post/Mark"));
  // Placed under an object, the copies are its children and untouched by the first copy's overrides.
  GameObject* yard = world.find("Yard");
  ASSERT_EQ(yard->transform().children().size(), 3u);
  // The second copy keeps the prefab's own height: 10 + 1.3 = 11.3. A result of 21.3 would mean
  // that the first copy's override had changed the shared prefab.
  EXPECT_EQ(world.find("Yard/Post/Mark")->transform().position(), Vec3(0, 11.3f, 0));
  EXPECT_EQ(world.find("Yard/Lamp")->getComponent<Probe>()->other.get(), world.find("Yard/Post/Guard/Head"));

  // What such a prefab cannot be given or be, each one located error.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"objects": [{"prefab": "post", "name": "Post 2"}]})",
       "[Bad.json] 'post': unknown key 'name': 'post' is a prefab of several objects, which takes only \"overrides\""},
      {R"({"objects": [{"prefab": "post", "overrides": {".": {"active": false}}}]})",
       "[Bad.json] '': override of a missing object '.'"},
      {R"({"objects": [{"prefab": "post", "overrides": {"Post/Gate": {"active": false}}}]})",
       "override of a missing object 'Post/Gate'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": {"prefab": "post"}}]}]})",
       "[Bad.json] 'A': Probe.other: 'post' is a prefab of several objects, which a scene places but nothing can "
       "spawn"},
      {R"({"objects": [{"prefab": "nested"}]})",
       "prefab 'nested': [nested.json] 'post': the root of a prefab cannot be 'post', a prefab of several objects"},
      {R"({"objects": [{"prefab": "selfish"}]})", "prefab 'selfish': [selfish.json] 'A': no object at path '.'"},
  };
  // Two prefabs that are themselves wrong: one uses a prefab of several objects as its single
  // root, the other refers to ".", which names nothing because several objects have no common
  // root.
  write("prefabs/nested.json", R"({"root": {"prefab": "post"}})");
  write("prefabs/selfish.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": {"ref": "."}}]}]})");
  for (const auto& c : cases) {
    const std::string err = loadError(c.text);
    EXPECT_NE(err.find(c.expected), std::string::npos) << "got: " << err << "\nfor: " << c.text;
  }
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
      // Numbers a field's type cannot hold.
      {"{\"objects\": [\n{\"name\": \"A\", \"position\": [1e999, 0, 0]}]}",
       "[Bad.json:2] bad JSON: number overflow parsing '1e999'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 3000000000}]}]})",
       "[Bad.json] 'A': Probe.count: number 3000000000 is out of range (-2147483648 .. 2147483647)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e300}]}]})",
       "[Bad.json] 'A': Probe.count: number 1e+300 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 18446744073709551615}]}]})",
       "[Bad.json] 'A': Probe.count: number 18446744073709551615 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Switch", "weight": -1e300}]}]})",
       "[Bad.json] 'A': Switch.weight: number -1e+300 is out of range"},
      {R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})", "[Bad.json] 'A': number 1e+39 is out of range"},
      {R"({"objects": [{"name": "A", "layer": 4294967296}]})", "[Bad.json] 'A': number 4294967296 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Switch", "onPress":
          {"target": {"ref": "A"}, "component": "Probe", "op": "Add", "arg": 1e40}}]}]})",
       "[Bad.json] 'A': Switch.onPress: Probe.Add takes a whole number, got 1e+40"},
      // An element's error is located like any other, though its own text starts with its index.
      {R"({"objects": [{"name": "A", "components": [{"type": "Switch", "probes": [null, 5]}]}]})",
       "[Bad.json] 'A': Switch.probes: [1]: expected"},
      {R"({"objects": [{"name": 5, "colour": 1}]})", "[Bad.json] '?': unknown key 'colour'"},
      {R"({"objects": [{"prefab": "guard", "name": [], "colour": 1}]})", "[Bad.json] '?': unknown key 'colour'"},
  };
  // All cases load into the same world, so anything a failed load left behind would pile up and be
  // caught by the check after the loop.
  for (const auto& c : cases) {
    const std::string err = loadError(c.text);
    EXPECT_NE(err.find(c.expected), std::string::npos) << "got: " << err << "\nfor: " << c.text;
  }
  // A failed load leaves nothing behind.
  EXPECT_TRUE(world.rootObjects().empty());
}

// Two separate limits are at work: 512 levels for JSON values, checked while parsing, and 100
// levels for objects, checked while building the hierarchy.
TEST_F(ContentTest, DeepNestingIsALocatedErrorNotAStackOverflow) {
  // A value nested far deeper than the stack could walk, in a field that fails to load.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_EQ(loadError(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": )" + deep + "}]}]}"),
            "[Bad.json:1] bad JSON: values nest deeper than 512 levels");
  // Nested less deeply, the value is read and its description stays short.
  const std::string nested = std::string(400, '[') + std::string(400, ']');
  // The 400 brackets plus the five levels around them stay below 512, so parsing succeeds and the
  // field's own type check fails. The message cuts the value to 40 characters: 37 brackets and
  // three dots.
  EXPECT_EQ(loadError(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": )" + nested + "}]}]}"),
            "[Bad.json] 'A': Probe.count: expected a whole number, got " + std::string(37, '[') + "...");

  // Hierarchies: 100 levels load, one more is refused at the object that crosses the line.
  ContentLibrary lib(dir);
  // 100 objects need 200 levels of JSON plus two for the outer object and array, well under 512.
  // So the object limit alone decides here, and also for 101.
  write("scenes/Deep.json", R"({"objects": [)" + chain(100) + "]}");
  lib.loadScene(world, "Deep");
  std::string deepest = "N1";
  // Builds the path "N1/N2/.../N100", so the lookup proves that the innermost object was made and
  // not just the first few.
  for (int i = 2; i <= 100; ++i) deepest += "/N" + std::to_string(i);
  EXPECT_NE(world.find(deepest), nullptr);
  // The emptiness check at the end of the test is about the failed loads, so the scene that did
  // load must be gone before then.
  world.loadSceneNow("");
  std::string tooDeep = loadError(R"({"objects": [)" + chain(101) + "]}");
  EXPECT_TRUE(tooDeep.starts_with("[Bad.json] 'N1/N2/")) << tooDeep;
  EXPECT_TRUE(tooDeep.ends_with("/N100/N101': objects nest deeper than 100 levels")) << tooDeep;
  // 50000 objects make over 100000 levels of JSON, so the parser's limit answers before the object
  // limit is ever consulted.
  EXPECT_NE(loadError(R"({"objects": [)" + chain(50000) + "]}").find("bad JSON: values nest deeper"),
            std::string::npos);

  // A prefab's own depth counts where it is placed.
  write("prefabs/tower.json", R"({"root": )" + chain(60) + "}");
  // 40 levels of the scene and 60 of the tower make exactly 100, the deepest that loads. With 41
  // the sum is 101, and the error names the placed instance T, not an object inside the tower.
  write("scenes/Fits.json", R"({"objects": [)" + chain(40, R"({"prefab": "tower", "name": "T"})") + "]}");
  lib.loadScene(world, "Fits");
  EXPECT_NE(world.find("T"), nullptr);
  world.loadSceneNow("");
  tooDeep = loadError(R"({"objects": [)" + chain(41, R"({"prefab": "tower", "name": "T"})") + "]}");
  EXPECT_TRUE(tooDeep.ends_with("/N41/T': objects nest deeper than 100 levels")) << tooDeep;
  EXPECT_TRUE(world.rootObjects().empty());
}

// Expanding this prefab means expanding it again for its child, without end, so the loader has to
// notice the repeat and stop with a message.
TEST_F(ContentTest, SelfContainingPrefabIsAnErrorNotARecursion) {
  write("prefabs/loop.json", R"({"root": {"name": "L", "children": [{"prefab": "loop"}]}})");
  EXPECT_NE(loadError(R"({"objects": [{"prefab": "loop"}]})").find("contains itself"), std::string::npos);
}

// SetUp wrote prefabs/guard.json, so the first name would lead from the scenes folder to a file
// that exists.
TEST_F(ContentTest, SceneNamesCannotLeaveTheContentFolder) {
  ContentLibrary lib(dir);
  EXPECT_THROW(lib.loadScene(world, "../prefabs/guard"), ContentError);
  EXPECT_THROW(lib.prefab(world, "../scenes/x"), ContentError);
}

// Once installed, the loader is reached through the world: a missing scene comes back as false
// with one diagnostic line, where calling the library directly throws ContentError.
TEST_F(ContentTest, InstalledLoaderReportsAndFailsTheLoad) {
  std::vector<std::string> diags;
  // The sink writes into diags by reference, so diags is declared first and outlives it.
  ScopedDiagSink sink(
      [&](std::string_view tag, std::string_view m) { diags.push_back(std::string(tag) + ": " + std::string(m)); });
  ContentLibrary lib(dir);
  lib.install(world);
  EXPECT_FALSE(world.loadSceneNow("Nowhere"));
  ASSERT_EQ(diags.size(), 1u);
  // rfind with position 0 can match only at the start, which makes this a prefix test: the tag
  // comes first, then the file.
  EXPECT_EQ(diags[0].rfind("SCENE: [Nowhere.json]", 0), 0u) << diags[0];
}

// A binding's argument must fit what the operation takes; a wrong one fails the load at the binding, instead of
// reaching the operation as 0 or an empty name when the button is pressed.
TEST_F(ContentTest, BindingArgumentsMustFitTheOperation) {
  struct Case {
    const char* op;
    const char* arg;  // JSON, or null for a binding without one
    // Either the text Taker keeps after the call or a part of the load error; the loop below puts
    // both outcomes into one string.
    const char* result;
  } cases[] = {
      {"Count", "3", "int 3"},
      {"Count", "-7", "int -7"},
      {"Count", nullptr, "int 0"},  // left to the widget: a button passes nothing
      {"Count", "2.5", "Taker.Count takes a whole number, got 2.5"},
      {"Count", "\"3\"", "Taker.Count takes a whole number"},
      {"Count", "3000000000", "Taker.Count takes a whole number"},
      {"Count", "true", "Taker.Count takes a whole number"},
      {"Scale", "2", "float 2.0"},
      {"Scale", "0.25", "float 0.25"},
      {"Scale", "\"fast\"", "Taker.Scale takes a number"},
      {"Scale", "1e300", "Taker.Scale takes a number"},
      {"Toggle", "true", "bool true"},
      {"Toggle", "1", "Taker.Toggle takes true or false"},
      {"Name", "\"Idle\"", "string Idle"},
      {"Name", "4", "Taker.Name takes a string"},
      {"Ping", nullptr, "ping"},
      {"Ping", "1", "Taker.Ping takes no argument, got 1"},
      {"Pick", "\"A\"", "Taker.Pick takes an object, which a binding cannot carry"},
      {"Count", "[1]", "Taker.Count takes a whole number"},
      {"Turn", "1", "side 1"},
      {"Turn", nullptr, "side 0"},
      {"Turn", "\"Right\"", "Taker.Turn takes a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + (c.arg ? c.arg : "(none)"));
    const std::string arg = c.arg ? std::string(", \"arg\": ") + c.arg : "";
    // The pieces join around the operation: Count with 3 ends in "op": "Count", "arg": 3, followed
    // by the brackets that close the binding, the Switch, A and the scene. The argument goes in
    // unquoted, so string cases bring their own quotes.
    write("scenes/Bind.json", R"({"objects": [{"name": "A", "components": [{"type": "Taker"}, {"type": "Switch",
        "onPress": {"target": {"ref": "A"}, "component": "Taker", "op": ")" +
                                  std::string(c.op) + "\"" + arg + "}}]}]}");
    // A new world for each case, so that "A" is always the object just loaded and its Taker still
    // says "nothing".
    World w;
    ContentLibrary lib(dir);
    std::string outcome;
    try {
      lib.loadScene(w, "Bind");
      const GameObject* a = w.find("A");
      ASSERT_NE(a, nullptr);
      // The argument was checked during the load; invoking shows that it also arrives with the
      // right type and value.
      a->getComponent<Switch>()->onPress.invoke();
      outcome = a->getComponent<Taker>()->got;
    } catch (const ContentError& e) {
      outcome = e.what();
      EXPECT_EQ(outcome.rfind("[Bind.json] 'A': ", 0), 0u) << outcome;  // located at the binding
    }
    EXPECT_NE(outcome.find(c.result), std::string::npos) << "got: " << outcome;
  }
}

}  // namespace
}  // namespace sniper::test
