// The files the program is pointed at (a script, a replay, a cases file, the content's build settings) are read only
// when they are regular files of a sane size: a named pipe or a device is refused at once with one message (it never
// blocks the start or fills memory), and so is a file larger than its reader takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/diag.hpp"
#include "platform/core/engine.hpp"
#include "runner/certify.hpp"
#include "runner/check_content.hpp"
#include "runner/game_runner.hpp"
#include "support/named_pipe.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

class InputFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-inputs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "content" / "scenes");
    std::ofstream(dir / "content" / "scenes" / "Splash.json") << R"({"objects": []})";
  }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }
  // A file of `bytes` bytes that takes no room on the disk.
  std::string sparse(const std::string& name, std::uintmax_t bytes) {
    std::ofstream(dir / name).put('{');
    fs::resize_file(dir / name, bytes);
    return (dir / name).string();
  }
  int play(std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--content", (dir / "content").string(), "--log",
                                  (dir / "log.txt").string()};
    // A replay brings its own length and saved keys.
    if (std::find(extra.begin(), extra.end(), "--replay") == extra.end()) {
      args.insert(args.end(), {"--frames", "2", "--prefs", (dir / "prefs.sqlite").string()});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return runSniper(args, out, err);
  }
  fs::path dir;
  std::ostringstream out, err;
};

TEST_F(InputFilesTest, PipesDevicesAndOversizedFilesAreRefusedWithOneMessage) {
  const test::NamedPipe fifo(dir / "pipe");
  std::ofstream(dir / "huge.json") << R"({"format": 1, "runs": {"campaign-1": {"cases": [{"seconds": 1e999}]}}})";
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"--script", fifo.path()}, "sniper: --script: '" + fifo.path() + "' is not a regular file (a pipe or a device)"},
      {{"--script", "/dev/zero"}, "sniper: --script: '/dev/zero' is not a regular file"},
      {{"--script", sparse("big.txt", (64u << 20) + 1)}, "big.txt' is larger than 64 MiB"},
      {{"--replay", fifo.path()}, "sniper: --replay: '" + fifo.path() + "' is not a regular file"},
      {{"--replay", "/dev/zero"}, "sniper: --replay: '/dev/zero' is not a regular file"},
      {{"--replay", sparse("big.replay", (std::uintmax_t{1} << 30) + 1)}, "big.replay' is larger than 1 GiB"},
      {{"certify", "--cases", fifo.path()}, "[pipe] is not a regular file"},
      {{"certify", "--cases", "/dev/zero"}, "[zero] is not a regular file"},
      {{"certify", "--cases", sparse("big.json", (64u << 20) + 1)}, "[big.json] is larger than 64 MiB"},
      {{"certify", "--cases", (dir / "huge.json").string()}, "[huge.json:1] bad JSON: number overflow parsing '1e999'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Registry::get().resetStatics();
    out.str("");
    err.str("");
    const bool certify = c.args.front() == "certify";
    const int code = certify ? runCertifyCommand({c.args.begin() + 1, c.args.end()}, out, err) : play(c.args);
    EXPECT_EQ(code, kExitBadInput);
    const std::string message = err.str();
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one message: " << message;
  }
}

// The build settings are the content's own file: a pipe there leaves web pages and ads off, as a missing file does.
TEST_F(InputFilesTest, BuildSettingsOnAPipeAreMissingSettings) {
  const test::NamedPipe fifo(dir / "content" / "settings.json");
  std::vector<std::string> diags;
  const ScopedDiagSink sink([&](std::string_view tag, std::string_view message) {
    diags.push_back(std::string(tag) + ": " + std::string(message));
  });
  ASSERT_EQ(play({}), kExitOk) << err.str();
  EXPECT_NE(std::find(diags.begin(), diags.end(),
                      "APP: no build settings: '" + fifo.path() +
                          "' is not a regular file (a pipe or a device); web pages and ads are off"),
            diags.end());
}

// A number no double holds is bad JSON at its line, to the game and to check-content alike.
TEST_F(InputFilesTest, ANumberTooLargeForADoubleIsBadJsonAtItsLine) {
  std::ofstream(dir / "content" / "scenes" / "Huge.json")
      << "{\"objects\": [\n  {\"name\": \"A\", \"position\": [1e999, 0, 0]}]}";
  const std::string expected = "[Huge.json:2] bad JSON: number overflow parsing '1e999'";
  std::vector<std::string> diags;
  {
    const ScopedDiagSink sink([&](std::string_view tag, std::string_view message) {
      diags.push_back(std::string(tag) + ": " + std::string(message));
    });
    EXPECT_EQ(play({"--scene", "Huge"}), kExitBadInput);
  }
  EXPECT_NE(std::find(diags.begin(), diags.end(), "SCENE: " + expected), diags.end());
  const std::vector<std::string> problems = checkContent((dir / "content").string());
  EXPECT_EQ(problems, std::vector<std::string>{expected});
}

}  // namespace
}  // namespace sniper
