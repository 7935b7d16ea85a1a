// A test fixture that plays a scene headless through the real program with a script, in a folder of its own (its
// saved settings, script, dump and log), and returns the dump.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "runner/game_runner.hpp"

namespace sniper {

class HeadlessSceneRun : public ::testing::Test {
 protected:
  explicit HeadlessSceneRun(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / (prefix_ + "-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    Registry::get().resetStatics();
  }
  // Plays `scene` for `seconds` of run time with `script`; the run must end normally.
  nlohmann::json runScene(const std::string& scene, const std::string& script, const std::string& seconds,
                          const std::vector<std::string>& extra) {
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  scene,
                                  "--seconds",
                                  seconds,
                                  "--prefs",
                                  (dir / "prefs.sqlite").string(),
                                  "--script",
                                  (dir / "script.txt").string(),
                                  "--dump",
                                  (dir / "dump.json").string(),
                                  "--log",
                                  (dir / "log.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(runSniper(args, out, err), kExitOk) << err.str();
    std::ifstream in(dir / "dump.json");
    return nlohmann::json::parse(in);
  }

  std::filesystem::path dir;

 private:
  std::string prefix_;
};

}  // namespace sniper
