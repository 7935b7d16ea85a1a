// Replays: a scripted run (script lines, keys and touches) and an autoplay run, recorded and played back, end with
// the same dump; a replay of another version, a cut-short one and a replay mixed with flags of its own are refused.
#include "runner/replay.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-replay-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  int run(std::vector<std::string> args) {
    Registry::get().resetStatics();
    out.str("");
    err.str("");
    return runSniper(args, out, err);
  }
  json readDump(const std::string& name) {
    std::ifstream in(dir / name);
    return in ? json::parse(in) : json();
  }
  // Records a run of Level2 with `extra` flags, replays it, and gives both dumps.
  std::pair<json, json> recordAndReplay(std::vector<std::string> extra) {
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
    EXPECT_EQ(run(args), kExitOk) << err.str();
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
  const auto [recorded, replayed] = recordAndReplay({"--seconds", "23", "--script", (dir / "s.txt").string()});
  EXPECT_EQ(recorded["statics"]["UserInterface.levelFailBool"], true) << recorded.dump(1);
  EXPECT_EQ(recorded, replayed);
}

TEST_F(ReplayTest, AGamepadRunReplaysToTheSameDump) {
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
  std::ofstream(dir / "s.txt") << "0 set-int NewLevels 1\n";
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
  input::QueuedEvent finger;
  finger.kind = input::EventKind::Touch;
  finger.space = input::Space::NormalizedTopLeft;
  finger.phase = TouchPhase::Moved;
  finger.position = {0.123456789f, 0.987654321f};
  finger.fromDevice = true;
  finger.deviceTouch = 0x7fffffff12345678;
  finger.deviceFinger = -3;
  input::QueuedEvent click;
  click.kind = input::EventKind::MouseButton;
  click.space = input::Space::TopLeftPixels;
  click.down = true;
  click.code = 1;
  click.position = {640.5f, 359.25f};
  {
    ReplayRecorder r;
    ASSERT_TRUE(r.open(file, "Level2", 99, 1280, 720, prefs));
    r.line(0, ScriptCommand{0, 0, "call", {"User Interface", "UserInterface", "OkBtn"}});
    r.frame(0, 1.6912589f);
    r.event(1, finger);
    r.event(1, click);
    r.size(1, 1920, 1080);
    r.frame(1, 1.0f / 60);
    r.finish(2);
    EXPECT_FALSE(r.failed());
  }
  auto read = readReplay(file);
  ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).message;
  const Replay& replay = std::get<Replay>(read);
  EXPECT_EQ(replay.scene, "Level2");
  EXPECT_EQ(replay.seed, 99u);
  ASSERT_EQ(replay.prefs.size(), 2u);
  EXPECT_EQ(std::get<std::int32_t>(replay.prefs[0].second), 3);
  EXPECT_EQ(std::get<float>(replay.prefs[1].second), 1.0f);  // a whole float stays a float
  ASSERT_EQ(replay.frames.size(), 3u);
  EXPECT_EQ(replay.frames[0].dt, 1.6912589f);
  EXPECT_EQ(replay.frames[0].lines.at(0).args.at(0), "User Interface");
  const auto& events = replay.frames[1].events;
  ASSERT_EQ(events.size(), 2u);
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
  std::ofstream(file) << R"({"replay": "sniper", "version": 2, "scene": "Level2", "seed": 1, "width": 64,)"
                      << R"( "height": 64, "prefs": {}})"
                      << "\n{\"frames\": 0}\n";
  EXPECT_EQ(run({"--headless", "--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("is a replay of version 2; this program plays version 1 only"), std::string::npos)
      << err.str();

  std::ofstream(file, std::ios::trunc) << R"({"replay": "sniper", "version": 1, "scene": "Level2", "seed": 1,)"
                                       << R"( "width": 64, "height": 64, "prefs": {}})"
                                       << "\n{\"f\": 0, \"dt\": 0.1}\n";
  EXPECT_EQ(run({"--headless", "--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("cut short"), std::string::npos) << err.str();

  std::ofstream(file, std::ios::trunc) << "hello\n";
  EXPECT_EQ(run({"--headless", "--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("not a line of a replay file"), std::string::npos) << err.str();

  EXPECT_EQ(run({"--headless", "--replay", file, "--scene", "Level2"}), kExitBadInput);
  EXPECT_NE(err.str().find("--replay cannot be used with --scene"), std::string::npos) << err.str();
  EXPECT_EQ(run({"--replay", file}), kExitBadInput);
  EXPECT_NE(err.str().find("--replay needs --headless"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace sniper
