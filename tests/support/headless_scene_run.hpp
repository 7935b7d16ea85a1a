// A test fixture that plays a scene headless through the real program with a script, in a folder of its own (its
// saved settings, script, dump and log), and returns the dump.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "program_run.hpp"
#include "runner/game_runner.hpp"

namespace sniper {

class HeadlessSceneRun : public ::testing::Test {
 protected:
  explicit HeadlessSceneRun(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}
  void SetUp() override { dir = testFolder(prefix_); }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    Registry::get().resetStatics();
  }
  // Plays `scene` for `seconds` of run time with `script`; the run must end normally.
  nlohmann::json runScene(const std::string& scene, const std::string& script, double seconds,
                          const std::vector<std::string>& extra) {
    ProgramRun run(dir);
    EXPECT_EQ(run.play(scene, seconds, script, extra), kExitOk) << run.err.str();
    return run.dump();
  }

  std::filesystem::path dir;

 private:
  std::string prefix_;
};

}  // namespace sniper
