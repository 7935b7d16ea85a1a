// Replays: a scripted run (script lines, keys and touches) and an autoplay run, recorded and played back, end with
// the same dump; a replay of another version, a cut-short one and a replay mixed with flags of its own are refused.
#include "runner/replay.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/store/prefs.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Drives the game runner inside the test process through runSniper and judges it by its exit code,
// its error text and the JSON dump it leaves. The round-trip tests write a script, then
// recordAndReplay makes one run that records and a second that gets little more than the
// recording, and the two dumps must be equal. The other tests build a replay with ReplayRecorder
// or as plain text and check what readReplay returns or which message a run ends with. The
// engine's statics, the two output streams and the test's folder are shared by the runs of a test,
// so run() resets the first two before each one.
class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name are both in the folder name, so tests run in parallel by
    // several processes do not write over each other's replays and dumps.
    dir = fs::temp_directory_path() / ("sniper-replay-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    // The registry outlives the fixture, so what the last run left in the statics would otherwise
    // be there when the next test of this process starts.
    Registry::get().resetStatics();
  }
  int run(std::vector<std::string> args) {
    // Needed here as well as in TearDown, because a test may call run() more than once. The dump
    // includes the statics, so values left by the recording run could hide, or cause, a difference
    // in the replay.
    Registry::get().resetStatics();
    // Emptying the streams makes err.str() hold the text of the latest run only; the refusal tests
    // search it after one run after another, and an old message must not satisfy a new check.
    out.str("");
    err.str("");
    return runSniper(args, out, err);
  }
  json readDump(const std::string& name) {
    std::ifstream in(dir / name);
    // A dump that was not written gives a null value instead of a parse exception. Two nulls
    // compare equal, so the tests also look up a value in the recorded dump and do not rely on the
    // comparison alone.
    return in ? json::parse(in) : json();
  }
  // Records a run of Level2 with `extra` flags, replays it, and gives both dumps.
  std::pair<json, json> recordAndReplay(std::vector<std::string> extra) {
    // The recording run has its own settings file in the test's folder, so a test can put saved
    // values there first and the player's own settings play no part.
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  "Level2",
                                  "--prefs",
                                  (dir / "prefs.sqlite").string(),
                                  "--record",
                                  (dir / "run.replay").string(),
                                  "--dump",
                                  (dir / "recorded.json").string(),
                                  "--log",
                                  (dir / "log.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function that returns a pair. After a failed recording the replay is therefore still tried.
    EXPECT_EQ(run(args), kExitOk) << err.str();
    // The scene, the settings file and the extra flags (duration, script, autoplay, seed) are left
    // out on purpose: the replay has to get their effect from the recording. The dump and log have
    // new names so that the first run's files stay for comparison.
    EXPECT_EQ(run({"--headless", "--replay", (dir / "run.replay").string(), "--dump", (dir / "replayed.json").string(),
                   "--log", (dir / "log2.txt").string()}),
              kExitOk)
        << err.str();
    return {readDump("recorded.json"), readDump("replayed.json")};
  }
  fs::path dir;
  std::ostringstream out, err;
};

TEST_F(ReplayTest, AScriptedRunReplaysToTheSameDump) {
  // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
  // and closed before the run opens it. The lines cover settings, aiming, calls, a key and a
  // touch, so several kinds of recorded entry are played back together.
  std::ofstream(dir / "s.txt") << "0 set-int NewLevels 1\n"
                                  "0 set-float music 0.3\n"
                                  "17 aim \"Civilian Walker\"\n"
                                  "18 call Player FPSInputController ShootbtnClick\n"
                                  "18.5 aim \"Civilian Walker\"\n"
                                  "18.7 call Player FPSInputController ShootbtnClick\n"
                                  "19.2 aim \"Civilian Walker\"\n"
                                  "19.4 call Player FPSInputController ShootbtnClick\n"
                                  "19.6 key e down\n19.7 key e up\n"
                                  "20 touch 1 began 1200 100\n20.2 touch 1 ended 1200 100\n";
  // The last script line is at 20.2 seconds; 23 leaves almost three more for its effects to show
  // in the dump.
  const auto [recorded, replayed] = recordAndReplay({"--seconds", "23", "--script", (dir / "s.txt").string()});
  // Shows that the script really took the level to its failed state. Without this, two runs in
  // which nothing happened would pass the comparison below.
  EXPECT_EQ(recorded["statics"]["UserInterface.levelFailBool"], true) << recorded.dump(1);
  EXPECT_EQ(recorded, replayed);
}

TEST_F(ReplayTest, AGamepadRunReplaysToTheSameDump) {
  // No line aims or shoots by name here; the level has to be completed through the stick. It is
  // pushed to -0.4 at 10 seconds and released at 10.4, then turned by 0.25 from 11.6 to 17, so a
  // small change in axis values or frame times on playback could change the outcome.
  std::ofstream(dir / "s.txt") << "0 set-int NewLevels 1\n"
                                  "0 gamepad connect\n"
                                  "0.3 call \"User Interface\" UserInterface OkBtn\n"
                                  "10 gamepad righty -0.4\n10.4 gamepad righty 0\n"
                                  "11.6 gamepad rightx 0.25\n17 gamepad rightx 0\n"
                                  "17.5 key \"gamepad start\" down\n";
  const auto [recorded, replayed] = recordAndReplay({"--seconds", "18", "--script", (dir / "s.txt").string()});
  EXPECT_EQ(recorded["statics"]["UserInterface.levelCompBool"], true) << recorded.dump(1);
  EXPECT_EQ(recorded, replayed);
}

TEST_F(ReplayTest, AnAutoplayRunReplaysToTheSameDump) {
  // The script only sets the level to play; the moves come from autoplay.
  std::ofstream(dir / "s.txt") << "0 set-int NewLevels 1\n";
  // The replay gets neither --autoplay nor --seed 77. It can match only if the recording carries
  // the seed and whatever else the automatic player's run depended on.
  const auto [recorded, replayed] =
      recordAndReplay({"--seconds", "24", "--autoplay", "--seed", "77", "--script", (dir / "s.txt").string()});
  EXPECT_EQ(recorded["statics"]["UserInterface.levelCompBool"], true) << recorded.dump(1);
  EXPECT_EQ(recorded, replayed);
}

// What a window sends (device fingers in screen fractions, mouse pixels from the top left, a resize, a long first
// frame) comes back from the file exactly, so a window's run replays headless.
TEST_F(ReplayTest, AWindowsEventsAndFrameTimesReadBackExactly) {
  const std::string file = (dir / "w.replay").string();
  MemoryStore prefs;
  prefs.setInt("NewLevels", 3);
  prefs.setFloat("music", 1.0f);
  // NaN has to travel in some form other than a number and still come back as a float.
  prefs.setFloat("odd", std::numeric_limits<float>::quiet_NaN());  // a hand-edited store: no JSON number
  input::QueuedEvent finger;
  finger.kind = input::EventKind::Touch;
  finger.space = input::Space::NormalizedTopLeft;
  finger.phase = TouchPhase::Moved;
  // Neither fraction has an exact binary form, so the file must keep enough digits to give back
  // the same float.
  finger.position = {0.123456789f, 0.987654321f};
  finger.fromDevice = true;
  // Far above 2^53, so a trip through a double would change it: doubles of this size are 1024
  // apart, and 0x7fffffff12345678 would come back as 0x7fffffff12345800.
  finger.deviceTouch = 0x7fffffff12345678;
  // A negative id shows that the field is read as a signed number.
  finger.deviceFinger = -3;
  input::QueuedEvent click;
  click.kind = input::EventKind::MouseButton;
  click.space = input::Space::TopLeftPixels;
  click.down = true;
  click.code = 1;
  click.position = {640.5f, 359.25f};
  {
    // The recorder lives in a block of its own so that it is destroyed before readReplay opens the
    // file.
    ReplayRecorder r;
    ASSERT_TRUE(r.open(file, "Level2", 99, 1280, 720, prefs));
    r.line(0, ScriptCommand{0, 0, "call", {"User Interface", "UserInterface", "OkBtn"}});
    // The frame time comes after what happened in that frame: the line of frame 0 precedes it, as
    // the events and the size of frame 1 precede theirs.
    r.frame(0, 1.6912589f);
    r.event(1, finger);
    r.event(1, click);
    r.size(1, 1920, 1080);
    r.frame(1, 1.0f / 60);
    r.finish(2);
    // Asked after finish, so that a failure in writing the last entry counts too.
    EXPECT_FALSE(r.failed());
  }
  auto read = readReplay(file);
  // The result holds either a Replay or a ReplayError. Stopping here keeps the std::get below from
  // throwing, and the message is fetched only when the check has failed.
  ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).message;
  const Replay& replay = std::get<Replay>(read);
  EXPECT_EQ(replay.scene, "Level2");
  EXPECT_EQ(replay.seed, 99u);
  // ASSERT, because the next checks index the list and would read past its end if it were shorter.
  ASSERT_EQ(replay.prefs.size(), 3u);
  // The entries are read by position: NewLevels, music, odd. That is both the order they were set
  // in and their byte order, since capitals sort before small letters.
  EXPECT_EQ(std::get<std::int32_t>(replay.prefs[0].second), 3);
  EXPECT_EQ(std::get<float>(replay.prefs[1].second), 1.0f);  // a whole float stays a float
  // NaN is not equal to itself, so an equality check would fail even on a correct value.
  EXPECT_TRUE(std::isnan(std::get<float>(replay.prefs[2].second)));
  // One more than the two frames recorded: the list also has an entry at index 2, the number given
  // to finish.
  ASSERT_EQ(replay.frames.size(), 3u);
  // Exact equality on purpose: a frame time off by one last bit could add up to a different run.
  EXPECT_EQ(replay.frames[0].dt, 1.6912589f);
  EXPECT_EQ(replay.frames[0].lines.at(0).args.at(0), "User Interface");
  const auto& events = replay.frames[1].events;
  ASSERT_EQ(events.size(), 2u);
  // The events must keep the order they were recorded in, the finger first and the click second.
  EXPECT_EQ(events[0].space, input::Space::NormalizedTopLeft);
  EXPECT_EQ(events[0].phase, TouchPhase::Moved);
  EXPECT_EQ(events[0].position, finger.position);
  EXPECT_EQ(events[0].deviceTouch, finger.deviceTouch);
  EXPECT_EQ(events[0].deviceFinger, -3);
  EXPECT_EQ(events[1].kind, input::EventKind::MouseButton);
  EXPECT_TRUE(events[1].down);
  EXPECT_EQ(events[1].position, click.position);
  EXPECT_EQ(replay.frames[1].size, std::make_pair(1920, 1080));
  EXPECT_EQ(replay.frames[1].dt, 1.0f / 60);
  EXPECT_EQ(replayScript(replay).at(0).time, 0.0);
}

TEST_F(ReplayTest, AReplayOfAnotherVersionOrCutShortOrWithItsOwnFlagsIsRefused) {
  const std::string file = (dir / "r.replay").string();
  // Apart from its version this file is complete, with a full header and an end entry, so the
  // version is the one reason left to refuse it.
  std::ofstream(file) << R"({"replay": "sniper", "version": 2, "scene": "Level2", "seed": 1, "width": 64,)"
                      << R"( "height": 64, "prefs": {}})"
                      << "\n{\"frames\": 0}\n";
  EXPECT_EQ(run({"--headless", "--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("is a replay of version 2; this program plays version 1 only"), std::string::npos)
      << err.str();

  // A header and one frame but no closing "frames" entry, which is how a recording looks when its
  // run was stopped before the end.
  std::ofstream(file, std::ios::trunc) << R"({"replay": "sniper", "version": 1, "scene": "Level2", "seed": 1,)"
                                       << R"( "width": 64, "height": 64, "prefs": {}})"
                                       << "\n{\"f\": 0, \"dt\": 0.1}\n";
  EXPECT_EQ(run({"--headless", "--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("cut short"), std::string::npos) << err.str();

  std::ofstream(file, std::ios::trunc) << "hello\n";
  EXPECT_EQ(run({"--headless", "--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("not a line of a replay file"), std::string::npos) << err.str();

  // The file still holds "hello", yet the message must be about the flags: a wrong combination is
  // reported whatever the replay contains.
  EXPECT_EQ(run({"--headless", "--replay", file, "--scene", "Level2"}), kExitBadInput);
  EXPECT_NE(err.str().find("--replay cannot be used with --scene"), std::string::npos) << err.str();
  EXPECT_EQ(run({"--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("--replay needs --headless"), std::string::npos) << err.str();
}

// What the run read is what its replay gives back: saved floats no JSON number holds, gamepad lines as the events they
// became (once, not as a line too), and a scene loaded by its build index.
TEST_F(ReplayTest, ARecordingHoldsWhatTheRunReadAndReplaysIt) {
  {
    // This is the file recordAndReplay passes as --prefs. The block closes the store before the
    // run opens it.
    auto store = Prefs::open(dir / "prefs.sqlite");
    store->setFloat("odd", std::numeric_limits<float>::infinity());
    store->setFloat("low", -std::numeric_limits<float>::infinity());
  }
  // The run starts in Level2 and loads build index 1 at 0.05 seconds, well within its 12 frames.
  std::ofstream(dir / "s.txt") << "0 gamepad connect\n0 gamepad leftx -1\n0.05 load 1\n";
  const auto [recorded, replayed] = recordAndReplay({"--frames", "12", "--script", (dir / "s.txt").string()});
  // Menu is the scene at build index 1; finding it in place of Level2 proves that the load took
  // effect.
  EXPECT_EQ(recorded["scene"], "Menu");
  EXPECT_EQ(recorded, replayed);
  std::ifstream in(dir / "run.replay");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  // These searches look at the raw text, so they depend on the recorder's compact JSON, with no
  // space after a colon or comma. Infinities are stored as the strings "inf" and "-inf".
  EXPECT_NE(text.find(R"("low":"-inf")"), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(text.find(R"("odd":"inf")"), std::string::npos);
  // A gamepad line kept beside the events it became would be applied twice on playback.
  EXPECT_EQ(text.find(R"(["gamepad")"), std::string::npos) << "recorded as input events only";
  EXPECT_NE(text.find(R"("kind":8)"), std::string::npos);
  // The names are in alphabetical order, as the JSON library writes an object's keys, so a field
  // added to the event changes this text.
  EXPECT_NE(text.find(R"("code":0,"deviceFinger":0,"deviceTouch":0,"down":false,"fromDevice":false,"kind":7)"),
            std::string::npos);
  // The script said "load 1", but the recording holds the scene's name, so playback does not
  // depend on the order of the scenes.
  EXPECT_NE(text.find(R"(["load","Menu"])"), std::string::npos);

  // A replay written by hand names the scene by its build index, as a script may.
  std::ofstream(dir / "hand.replay")
      << R"({"replay": "sniper", "version": 1, "scene": "Level2", "seed": 1, "width": 64, "height": 64, "prefs": {}})"
      << "\n"
      << R"({"f": 0, "line": ["load", "1"]})"
      << "\n"
      << R"({"f": 0, "dt": 0.1})"
      << "\n"
      << R"({"f": 1, "dt": 0.1})"
      << "\n"
      << R"({"frames": 2})"
      << "\n";
  // The file above has two frames of 0.1 seconds and a load of "1" in the first. ASSERT, because
  // the dump read next exists only if this run succeeded.
  ASSERT_EQ(run({"--headless", "--replay", (dir / "hand.replay").string(), "--dump", (dir / "hand.json").string(),
                 "--log", (dir / "log3.txt").string()}),
            kExitOk)
      << err.str();
  EXPECT_EQ(readDump("hand.json")["scene"], "Menu");
}

// A line of a replay holds one thing that happened; every field of it is checked for its type and its range as a
// script line is, and the first bad one stops the replay before it starts: one message naming the file and line.
TEST_F(ReplayTest, EveryMalformedLineIsRefusedWithItsFileAndLine) {
  // The fields of a header and of an input event as raw JSON texts; a case changes one ("" drops it).
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // Valid as it stands, like the key event below, so a case built from it is wrong only in the
  // field it changes.
  const Fields header = {{"replay", R"("sniper")"}, {"version", "1"}, {"scene", R"("Level2")"}, {"seed", "1"},
                         {"width", "64"},           {"height", "64"}, {"prefs", "{}"}};
  const Fields key = {{"kind", "1"},           {"space", "0"},       {"phase", "0"},       {"down", "true"},
                      {"code", "1"},           {"x", "0"},           {"y", "0"},           {"atPointer", "false"},
                      {"fromDevice", "false"}, {"deviceTouch", "0"}, {"deviceFinger", "0"}};
  // Takes the fields by value, so changes for one case do not reach the next. A change replaces
  // the field of that name where it stands, drops it if its text is empty, or adds it at the end
  // if there is none: {"seed", "-1"} rewrites the seed, {"scene", ""} removes the scene and
  // {"extra", "1"} appends an unknown field. The values are raw JSON text, so they can have a
  // wrong type or be too large for a number.
  auto object = [](Fields fields, std::initializer_list<std::pair<std::string, std::string>> changes) {
    for (const auto& [name, raw] : changes) {
      auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
      if (it == fields.end()) {
        fields.emplace_back(name, raw);
      } else if (raw.empty()) {
        fields.erase(it);
      } else {
        it->second = raw;
      }
    }
    std::string text = "{";
    // The text starts as "{", so a size above 1 means a field is already there and a comma must
    // come first.
    for (const auto& [name, raw] : fields) text += (text.size() > 1 ? ", \"" : "\"") + name + "\": " + raw;
    return text + "}";
  };
  auto head = [&](std::initializer_list<std::pair<std::string, std::string>> changes) {
    return object(header, changes);
  };
  auto input = [&](std::initializer_list<std::pair<std::string, std::string>> changes) {
    return R"({"f": 0, "input": )" + object(key, changes) + "}";
  };
  // The words are raw JSON too, so a case can pass an empty list, a number or a bare string in
  // place of a list of strings.
  auto line = [](const std::string& words) { return R"({"f": 0, "line": )" + words + "}"; };
  struct Case {
    std::string first, second;  // the first two lines of the file
    int line;                   // the line named
    // Only a part of the message; the file and position in front of it are checked separately for
    // each case.
    std::string expected;
  };
  const std::string good = head({});
  // Many values sit just past a limit. The code limit depends on the kind: 6 for kind 2, 5 for
  // kind 7. For kind 7 the range of "x" also depends on the code: -1 to 1 for code 0, 0 to 1 for
  // code 4. A frame time of 1e-50 is above zero as a double but becomes 0 as a float, 99999999999
  // exceeds 32 bits, and 1e39 exceeds the largest float. 1e999 already fails in the JSON parser,
  // so its message is the parser's and names no field.
  const Case cases[] = {
      // Input events: codes index the key, button and axis tables.
      {good, input({{"code", "-1"}}), 2, R"(the input event "code" must be a whole number from 0 to )"},
      {good, input({{"code", "1000"}}), 2, R"("code" must be a whole number from 0 to )"},
      {good, input({{"code", "2147483647"}}), 2, R"("code" must be a whole number from 0 to )"},
      {good, input({{"code", "3.4e38"}}), 2, R"("code" must be a whole number from 0 to )"},
      {good, input({{"kind", "2"}, {"code", "7"}}), 2, R"("code" must be a whole number from 0 to 6)"},
      {good, input({{"kind", "7"}, {"code", "6"}}), 2, R"("code" must be a whole number from 0 to 5)"},
      {good, input({{"kind", "0"}, {"code", "-1"}}), 2, R"("code" must be a whole number from 0 to 2147483647)"},
      {good, input({{"kind", "9"}}), 2, R"("kind" must be a whole number from 0 to 8)"},
      {good, input({{"space", "0.5"}}), 2, R"("space" must be a whole number from 0 to 2)"},
      {good, input({{"phase", "-9223372036854775808"}}), 2, R"("phase" must be a whole number from 0 to 4)"},
      {good, input({{"down", "1"}}), 2, R"("down" must be true or false)"},
      {good, input({{"fromDevice", "null"}}), 2, R"("fromDevice" must be true or false)"},
      {good, input({{"x", R"("1")"}}), 2, R"("x" must be a number from)"},
      {good, input({{"y", "3.4e38"}}), 2, R"("y" must be a number from -1e+06 to 1e+06)"},
      {good, input({{"x", "1e999"}}), 2, "number overflow parsing '1e999'"},
      {good, input({{"kind", "7"}, {"code", "0"}, {"x", "1.5"}}), 2, R"("x" must be a number from -1 to 1)"},
      {good, input({{"kind", "7"}, {"code", "4"}, {"x", "-0.5"}}), 2, R"("x" must be a number from 0 to 1)"},
      {good, input({{"deviceTouch", "1.5"}}), 2, R"("deviceTouch" must be a whole number)"},
      {good, input({{"deviceFinger", "18446744073709551615"}}), 2, R"("deviceFinger" must be a whole number)"},
      {good, input({{"atPointer", ""}}), 2, R"(the input event lacks "atPointer")"},
      {good, input({{"extra", "1"}}), 2, R"("extra" is not a field of the input event)"},
      {good, R"({"f": 0, "input": [1]})", 2, R"("input" must be an object)"},
      // Script lines: the checks of a script, and the scene of a load there before the run.
      {good, line(R"(["press"])"), 2, "press takes one argument"},
      {good, line(R"(["key"])"), 2, "key takes <name> down|up"},
      {good, line(R"(["call"])"), 2, "call takes <object> <Component> <operation> [arg]"},
      {good, line(R"(["touch", "1", "began"])"), 2, "touch takes <id>"},
      {good, line(R"(["set-int", "k"])"), 2, "set-int takes <key> <value>"},
      {good, line(R"(["gamepad"])"), 2, "gamepad takes"},
      {good, line(R"(["aim"])"), 2, "aim takes one argument"},
      {good, line(R"(["bogus"])"), 2, "unknown command 'bogus'"},
      {good, line(R"(["set-int", "k", "abc"])"), 2, "'abc' is not a 32-bit whole number"},
      {good, line(R"(["screenshot", "x.txt"])"), 2, "screenshot needs a .png file name"},
      {good, line(R"(["key", "warp", "down"])"), 2, "unknown key 'warp'"},
      {good, line(R"(["gamepad", "leftx", "2"])"), 2, "gamepad leftx takes a value from -1 to 1"},
      {good, line(R"(["load", "99"])"), 2, "no scene at build index 99"},
      {good, line(R"(["load", "Nowhere"])"), 2, "no scene 'Nowhere'"},
      {good, line("[]"), 2, R"("line" must be a script command and its arguments, as strings)"},
      {good, line("[1]"), 2, R"("line" must be a script command)"},
      {good, line(R"("press")"), 2, R"("line" must be a script command)"},
      // Frames, sizes and the end.
      {good, R"({"f": 0, "dt": true})", 2, R"("dt" must be a frame time in (0, 3600] seconds)"},
      {good, R"({"f": 0, "dt": 0})", 2, R"("dt" must be a frame time)"},
      {good, R"({"f": 0, "dt": 1e-50})", 2, R"("dt" must be a frame time)"},
      {good, R"({"f": 0, "dt": 3601})", 2, R"("dt" must be a frame time)"},
      {good, R"({"f": 0, "dt": 1e999})", 2, "number overflow parsing '1e999'"},
      {good, R"({"f": 0, "size": [0, 0]})", 2, R"(the size "width" must be a whole number from 1 to 16384)"},
      {good, R"({"f": 0, "size": [2147483648, 5]})", 2, R"("width" must be a whole number from 1 to 16384)"},
      {good, R"({"f": 0, "size": [5, 0.5]})", 2, R"("height" must be a whole number from 1 to 16384)"},
      {good, R"({"f": 0, "size": [5]})", 2, R"("size" must be [width, height])"},
      {good, R"({"f": -1, "dt": 0.1})", 2, R"(the entry "f" must be a whole number)"},
      {good, R"({"f": true, "dt": 0.1})", 2, R"(the entry "f" must be a whole number)"},
      {good, R"({"f": 0, "dt": 0.1, "size": [5, 5]})", 2, "an entry this version does not know"},
      {good, R"({"f": 0})", 2, "an entry this version does not know"},
      {good, R"({"f": 0, "dt": 0.1, "x": 1})", 2, "an entry this version does not know"},
      {good, "[]", 2, "not an entry of a replay file"},
      {good, std::string((1 << 20) + 1, ' '), 2, "a line longer than 1 MiB"},
      {good, R"({"frames": 0.5})", 2, R"("frames" must be a whole number)"},
      {good, R"({"frames": 0, "f": 0})", 2, R"("f" is not a field of the entry)"},
      // The header.
      {"", good, 1, "not a sniper replay file (its first line is blank, not the header)"},
      {head({{"version", R"("1")"}}), "", 1, R"(the header "version" must be a whole number)"},
      {head({{"version", "1e999"}}), "", 1, "number overflow parsing '1e999'"},
      {head({{"width", "true"}}), "", 1, R"(the header "width" must be a whole number from 16 to 16384)"},
      {head({{"height", "15"}}), "", 1, R"("height" must be a whole number from 16 to 16384)"},
      {head({{"seed", "-1"}}), "", 1, R"(the header "seed" must be a whole number)"},
      {head({{"seed", "1.5"}}), "", 1, R"(the header "seed" must be a whole number)"},
      {head({{"scene", "3"}}), "", 1, R"(the header "scene" must be a name)"},
      {head({{"scene", ""}}), "", 1, R"(the header lacks "scene")"},
      {head({{"prefs", "[]"}}), "", 1, R"("prefs" must map saved keys to their values)"},
      {head({{"prefs", R"({"k": true})"}}), "", 1, "the saved key 'k' must be"},
      {head({{"prefs", R"({"k": null})"}}), "", 1, "the saved key 'k' must be"},
      {head({{"prefs", R"({"k": 99999999999})"}}), "", 1, "the saved key 'k' must be"},
      {head({{"prefs", R"({"k": 1e39})"}}), "", 1, "the saved key 'k' must be"},
      {head({{"prefs", R"({"k": "loud"})"}}), "", 1, "the saved key 'k' must be"},
      {head({{"extra", "1"}}), "", 1, R"("extra" is not a field of the header)"},
  };
  const std::string file = (dir / "r.replay").string();
  for (const Case& c : cases) {
    // The second text is cut to 200 characters because one case is a line of 1048577 spaces, which
    // would flood a failure report.
    SCOPED_TRACE(c.first + "\n" + c.second.substr(0, 200));
    // The entries after the two under test are a valid frame and a matching end, so nothing later
    // in the file gives another reason to refuse it.
    std::ofstream(file, std::ios::trunc) << c.first << "\n"
                                         << c.second << "\n"
                                         << R"({"f": 0, "dt": 0.1})"
                                         << "\n"
                                         << R"({"frames": 1})"
                                         << "\n";
    // EXPECT lets the loop go on after a failure, so one test run shows all the cases that went
    // wrong.
    EXPECT_EQ(run({"--headless", "--replay", file, "--log", (dir / "log.txt").string()}), kExitBadInput);
    const std::string message = err.str();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check: the message must open with the file and the expected position, such as "r.replay:2:
    // ".
    EXPECT_EQ(message.rfind("sniper: --replay: " + file + ":" + std::to_string(c.line) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    // Exactly one newline means one message: reading stops at the first bad field and does not
    // report what follows from it.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one message: " << message;
  }
}

}  // namespace
}  // namespace sniper
