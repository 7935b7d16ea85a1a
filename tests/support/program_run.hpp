// Test support for the tests that play the game through the real program or in a headless world of their own.
//
//   ProgramRun run(testFolder("sniper-range"));
//   EXPECT_EQ(run.play("Range", 9.5, script), kExitOk) << run.err.str();
//   const nlohmann::json dump = run.dump();
//
//   HeadlessLevel level;
//   ASSERT_TRUE(level.openAsLevel("Level2", 1, err)) << err.str();
//   level.world->step(1.0f / 60);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sniper {

class World;
class Platform;
class ContentLibrary;

// A folder of its own for the running test, named for `prefix`, the process and the test; made empty. In the
// system's temporary folder, or with `inBuildTree` under the build tree's test-scratch/ (to look at after a failure).
std::filesystem::path testFolder(const std::string& prefix, bool inBuildTree = false);

// Runs the real program headless in `dir`: its saved settings (prefs.sqlite), script, dump (dump.json) and log
// (log.txt) all live there, so runs in one folder share their saved settings.
class ProgramRun {
 public:
  explicit ProgramRun(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Plays `scene` for `seconds` of run time with `script` and any `extra` flags; returns the exit code. The engine's
  // diagnostics of the `watched` tags go to `diags` ("TAG: line"), each one also to `hear` when it is set.
  int play(const std::string& scene, double seconds, const std::string& script,
           const std::vector<std::string>& extra = {});

  // The dump of the last run.
  nlohmann::json dump() const;
  // Forgets the saved settings, so the next run starts from a fresh store.
  void forgetSavedSettings() const;
  const std::filesystem::path& dir() const { return dir_; }

  std::set<std::string_view> watched;
  std::function<void(std::string_view tag, std::string_view line)> hear;
  std::set<std::string> diags;
  std::ostringstream out, err;

 private:
  std::filesystem::path dir_;
};

// The shipped content played in this process: a world with the headless platform (its saved settings in memory,
// the shipped build settings, a GUI batch kept every frame for screenshots) and the content installed as its scene
// loader.
class HeadlessLevel {
 public:
  HeadlessLevel();
  ~HeadlessLevel();

  // Loads `scene` at once, after `before` has set up the world (its saved settings, say); false (with a message on
  // `err`) when the platform or the scene does not come up.
  bool open(const std::string& scene, std::ostream& err, const std::function<void(World&)>& before = {});
  // Loads `scene` as campaign level `level` ("NewLevels"), the way the level select starts it.
  bool openAsLevel(const std::string& scene, int level, std::ostream& err);
  // Takes the platform down, then the world.
  void close();

  // Set before open() by a test that listens to the run: its sound is mixed on the loopback device.
  bool hearSound = false;

  std::unique_ptr<World> world;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<ContentLibrary> content;
};

}  // namespace sniper
