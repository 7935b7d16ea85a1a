// The program end to end, headless: scene start, script, saved settings across runs, dump, exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

// Logs what the script asks of it, and quits the game when told to.
class RunProbe : public Component {
 public:
  // Bound below as a static field, so the dump lists it as "RunProbe.greetings" and resetStatics()
  // in run() starts it afresh; without that, a second run in the same test process would go on
  // from the first one's count.
  static int greetings;
  // Negative means never quit. A scene file sets it by its bound name, as the quit test does with
  // 3.
  int quitAtFrame = -1;
  void start() override { world().log("started in " + world().activeSceneName()); }
  void update() override {
    // There may be no current input, hence the check before reading touches.
    if (Input* in = Input::current()) {
      for (const Touch& t : in->touches()) {
        // Written once per touch per frame, so a finger held still repeats its "stationary" line;
        // the test that reads these folds the repeats. Positions are cut to whole pixels to keep
        // the text exact.
        world().log("touch " + std::to_string(t.fingerId) + " " + std::string(touchPhaseName(t.phase)) + " " +
                    std::to_string(static_cast<int>(t.position.x)) + " " +
                    std::to_string(static_cast<int>(t.position.y)));
      }
      if (in->backPressed()) world().log("back");
    }
    // Compares with >= so that the request still comes if the exact frame is missed.
    if (quitAtFrame >= 0 && world().time().frameCount >= quitAtFrame) world().requestQuit();
  }
  // Reached from a script by its bound name: "call Game/Probe RunProbe Hello 7" logs "hello 7".
  void Hello(int n) {
    ++greetings;
    world().log("hello " + std::to_string(n));
  }
};
int RunProbe::greetings = 0;

// These strings are what the scene files, the scripts and the dump know the probe by; renaming one
// here means changing the JSON and script text in the tests too.
SNIPER_BIND(RunProbe) {
  bind<RunProbe>("RunProbe")
      .field("quitAtFrame", &RunProbe::quitAtFrame)
      .op("Hello", &RunProbe::Hello)
      .staticField("greetings", &RunProbe::greetings);
}

// Gives each test a tiny content folder of two scenes and plays the whole program on it inside the
// test process. What runs share is split in two: files in `dir` last until the test ends, while
// statics are reset before each run.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("sniper-run-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "content" / "scenes");
    fs::create_directories(dir / "content" / "prefabs");
    write("content/scenes/Splash.json", R"({"objects": [{"name": "Probe", "components": [{"type": "RunProbe"}]}]})");
    // Here the probe is a child, so its path is "Game/Probe"; in Splash it is a root called
    // "Probe". Scripts use the difference to tell which scene is up.
    write("content/scenes/Level2.json",
          R"({"objects": [{"name": "Game", "children": [{"name": "Probe", "components": [{"type": "RunProbe"}]}]}]})");
  }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a run
  // reads it. An existing file is replaced; the folder must already exist.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // Plays the program once and returns its exit code. `extra` goes after the fixture's own flags,
  // and tests that pass another --dump or --log count on the later value winning. The settings
  // file stays between calls, so a second run in a test sees what the first one saved.
  int run(std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless",
                                  "--content",
                                  (dir / "content").string(),
                                  "--prefs",
                                  (dir / "prefs.sqlite").string(),
                                  "--dump",
                                  (dir / "dump.json").string(),
                                  "--log",
                                  (dir / "log.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out;
    // Leaves just the latest run's messages in `err`, which lets tests compare the whole text.
    err.str("");
    Registry::get().resetStatics();
    return runSniper(args, out, err);
  }
  // Reads the dump of the last run that wrote one, so call it after run(). A missing or broken
  // file makes the parse throw, which fails the test.
  nlohmann::json dump() {
    std::ifstream in(dir / "dump.json");
    return nlohmann::json::parse(in);
  }

  fs::path dir;
  std::ostringstream err;
};

TEST_F(HeadlessRunTest, ScriptDrivesTheGameAndTheDumpReportsIt) {
  // The "absent" line holds because Splash is still up at 0.05 s and has no "Game"; the call at
  // 0.3 s needs Level2, loaded at 0.2 s. 1e-50 lies below the smallest float, about 1.4e-45.
  write("script.txt",
        "0 set-int NewLevels 1\n"
        "0.05 set-float tiny 1e-50\n"
        "0.05 absent Game/Probe\n"
        "0.1 set-float sound 0.5\n"
        "0.2 load Level2\n"
        "0.3 call Game/Probe RunProbe Hello 7\n");
  // 30 frames at the default 1/60 s make 0.5 s, which leaves room for the last line at 0.3 s.
  ASSERT_EQ(run({"--frames", "30", "--script", (dir / "script.txt").string()}), kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const auto d = dump();
  EXPECT_EQ(d["scene"], "Level2");
  EXPECT_NEAR(d["realtime"].get<double>(), 0.5, 1e-4);
  EXPECT_NEAR(d["time"].get<double>(), 0.5, 1e-4);
  EXPECT_EQ(d["timeScale"], 1.0);
  EXPECT_EQ(d["prefs"]["NewLevels"], 1);
  EXPECT_EQ(d["prefs"]["tiny"], 0.0) << "a number too small for a float is stored as zero";
  EXPECT_FLOAT_EQ(d["prefs"]["sound"].get<float>(), 0.5f);
  EXPECT_EQ(d["log"], nlohmann::json({"started in Splash", "started in Level2", "hello 7"}));
  EXPECT_EQ(d["statics"]["RunProbe.greetings"], 1);
  std::ifstream log(dir / "log.txt");
  std::string first;
  std::getline(log, first);
  EXPECT_EQ(first, "started in Splash");
}

TEST_F(HeadlessRunTest, ScriptedTouchesAndKeysArriveAsDeviceInput) {
  write("input.txt",
        "0.1 touch 0 began 100 200\n"
        "0.2 touch 0 moved 150 200\n"
        "0.3 touch 0 ended 150 200\n"
        "0.4 key escape down\n"
        "0.5 key escape up\n");
  ASSERT_EQ(run({"--frames", "40", "--script", (dir / "input.txt").string()}), kExitOk) << err.str();
  std::vector<std::string> lines;
  const auto d = dump();
  // Folds runs of equal lines into one. Script steps 0.1 s apart are 6 frames apart, so
  // "stationary" is logged several times between them, and the exact number is not what is tested.
  for (const auto& l : d["log"]) {
    const auto s = l.get<std::string>();
    if (lines.empty() || lines.back() != s) lines.push_back(s);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"started in Splash", "touch 0 began 100 200", "touch 0 stationary 100 200",
                                             "touch 0 moved 150 200", "touch 0 stationary 150 200",
                                             "touch 0 ended 150 200", "back"}));
}

TEST_F(HeadlessRunTest, SavedSettingsSurviveTheNextRun) {
  write("a.txt", "0 set-int coins 500\n0 set-float music 0.25\n");
  ASSERT_EQ(run({"--frames", "1", "--script", (dir / "a.txt").string()}), kExitOk);
  write("b.txt", "0.05 call Game/Probe RunProbe Hello 3\n");
  // The scene is given by number here, and 3 is Level2. This script sets neither coins nor music,
  // so the values in the dump can have come from nowhere but the first run's settings file.
  ASSERT_EQ(run({"--scene", "3", "--frames", "5", "--script", (dir / "b.txt").string()}), kExitOk) << err.str();
  const auto d = dump();
  EXPECT_EQ(d["scene"], "Level2");
  EXPECT_EQ(d["prefs"]["coins"], 500);
  EXPECT_FLOAT_EQ(d["prefs"]["music"].get<float>(), 0.25f);
  EXPECT_EQ(d["statics"]["RunProbe.greetings"], 1);
  EXPECT_EQ(d["log"].back(), "hello 3");
}

TEST_F(HeadlessRunTest, StopsAfterSecondsOfRunTimeOrWhenTheGameQuits) {
  // Ten frames of 0.1 s reach the one second asked for.
  ASSERT_EQ(run({"--seconds", "1", "--dt", "0.1"}), kExitOk);
  EXPECT_NEAR(dump()["realtime"].get<double>(), 1.0, 1e-6);
  write("content/scenes/Splash.json",
        R"({"objects": [{"name": "Probe", "components": [{"type": "RunProbe", "quitAtFrame": 3}]}]})");
  // The game's own quit at frame 3 ends the run long before its 100 frames, at 3/60 = 0.05 s.
  ASSERT_EQ(run({"--frames", "100"}), kExitOk);
  EXPECT_NEAR(dump()["realtime"].get<double>(), 3.0 / 60, 1e-6);
}

TEST_F(HeadlessRunTest, BadInputExitsWithTwoAndOneMessage) {
  EXPECT_EQ(run({"--scene", "Nowhere"}), kExitBadInput);
  EXPECT_NE(err.str().find("--scene: no scene 'Nowhere'"), std::string::npos);
  EXPECT_EQ(run({"--scene", "99"}), kExitBadInput);

  write("bad.txt", "0 key escape down\n1 teleport Player\n");
  EXPECT_EQ(run({"--frames", "1", "--script", (dir / "bad.txt").string()}), kExitBadInput);
  EXPECT_NE(err.str().find("bad.txt:2: unknown command 'teleport'"), std::string::npos) << err.str();
  EXPECT_EQ(run({"--frames", "1", "--script", (dir / "missing.txt").string()}), kExitBadInput);
  EXPECT_EQ(run({"--frames", "1", "--fly"}), kExitBadInput);

  // A broken scene, at start and when loaded later.
  std::string diags;
  // Collects diagnostics until the end of the test, from both runs below. It writes into `diags`
  // by reference, so `diags` must be declared first and outlive it.
  ScopedDiagSink sink(
      [&](std::string_view tag, std::string_view m) { diags += std::string(tag) + ": " + std::string(m) + "\n"; });
  write("content/scenes/Level1.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  EXPECT_EQ(run({"--scene", "Level1", "--frames", "1"}), kExitBadInput);
  EXPECT_NE(diags.find("SCENE: [Level1.json] 'X': unknown component 'Nope'"), std::string::npos) << diags;
  write("later.txt", "0.1 load Level1\n");
  EXPECT_EQ(run({"--frames", "60", "--script", (dir / "later.txt").string()}), kExitBadInput);
}

TEST_F(HeadlessRunTest, ALineThatCannotActStopsTheRunWithTwoNamingIt) {
  // "Sign" exists but has no components, which separates "no such object" from "object without the
  // part asked for".
  write("content/scenes/Splash.json",
        R"({"objects": [{"name": "Probe", "components": [{"type": "RunProbe"}]}, {"name": "Sign"}]})");
  struct Case {
    const char* line;
    const char* expected;
  } cases[] = {
      {"call Game/Probe RunProbe Hello 7", "s.txt:2: no active object 'Game/Probe'"},
      {"call Sign RunProbe Hello", "s.txt:2: object 'Sign' has no RunProbe"},
      {"press Nobody", "s.txt:2: no active object 'Nobody'"},
      {"press Sign", "s.txt:2: object 'Sign' has no button"},
      {"aim Nobody", "s.txt:2: nothing to aim at: 'Nobody'"},
      {"aim-tag Boss", "s.txt:2: nothing to aim at: 'Boss'"},
      {"absent Probe", "s.txt:2: 'Probe' is there"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The tested line is always the second one. The third has the same time, 0.1 s, so it shows
    // that even lines due in the same frame are dropped after a failure.
    write("s.txt", std::string("0 set-int before 1\n0.1 ") + c.line + "\n0.1 set-int after 1\n");
    EXPECT_EQ(run({"--frames", "30", "--script", (dir / "s.txt").string()}), kExitBadInput);
    EXPECT_EQ(err.str(), std::string("sniper: script ") + c.expected + "\n");
    // The run stopped there, and still wrote what it was asked to.
    const auto d = dump();
    EXPECT_EQ(d["prefs"]["before"], 1);
    EXPECT_FALSE(d["prefs"].contains("after"));
    // 0.1 s is 6 frames of 1/60 s, well short of the 30 allowed.
    EXPECT_NEAR(d["realtime"].get<double>(), 6.0 / 60, 1e-6);
  }
}

TEST_F(HeadlessRunTest, ScriptLoadsOfMissingScenesAreRefusedBeforeTheRun) {
  for (const char* scene : {"Nowhere", "21"}) {
    SCOPED_TRACE(scene);
    write("s.txt", std::string("0 set-int x 1\n# then\n1 load ") + scene + "\n");
    EXPECT_EQ(run({"--frames", "100", "--script", (dir / "s.txt").string()}), kExitBadInput);
    EXPECT_EQ(err.str(), std::string("sniper: script s.txt:3: no scene '") + scene + "'\n");
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite")) << "nothing ran";
  }
}

TEST_F(HeadlessRunTest, OutputsThatCannotBeWrittenAndFolderScriptsExitWithTwo) {
  const std::string missing = (dir / "no such folder" / "x").string();
  // A picture name on a full disk.
  fs::create_symlink("/dev/full", dir / "full.png");
  // Covers two ways to fail: a path in a missing folder cannot be opened, while /dev/full opens
  // but refuses the data, so the error shows up at the write. The link to it ends in .png because
  // other picture names are refused earlier.
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"--dump", missing + ".json"}, "sniper: --dump: cannot write '" + missing + ".json'\n"},
      {{"--dump", "/dev/full"}, "sniper: --dump: cannot write '/dev/full'\n"},
      {{"--screenshot", missing + ".png"}, "sniper: --screenshot: could not write"},
      {{"--screenshot", (dir / "full.png").string()}, "sniper: --screenshot: could not write"},
      {{"--log", "/dev/full"}, "sniper: --log: cannot write to '/dev/full'"},
      {{"--log", missing + ".txt"}, "sniper: --log: cannot write '" + missing + ".txt'\n"},
      {{"--log", dir.string()}, "is a folder"},
      {{"--script", dir.string()}, "sniper: --script: '" + dir.string() + "' is a folder"},
      {{"--screenshot", (dir / "x.jpg").string()}, "--screenshot: writes PNG pictures only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args{"--frames", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(run(args), kExitBadInput);
    const std::string message = err.str();
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    // Each message ends in a newline, so one newline means one message.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one message: " << message;
  }
  EXPECT_FALSE(fs::exists(dir / "x.jpg"));
}

TEST_F(HeadlessRunTest, CorruptSavedSettingsStartOnDefaults) {
  // Text in place of a SQLite file must not stop the game: the run ends normally with no saved
  // keys and reports the trouble under the STORE tag.
  write("prefs.sqlite", "this is not a database at all, just some bytes");
  std::string diags;
  ScopedDiagSink sink(
      [&](std::string_view tag, std::string_view m) { diags += std::string(tag) + ": " + std::string(m) + "\n"; });
  ASSERT_EQ(run({"--frames", "1"}), kExitOk);
  EXPECT_TRUE(dump()["prefs"].empty());
  EXPECT_NE(diags.find("STORE"), std::string::npos);
}

}  // namespace
}  // namespace sniper
