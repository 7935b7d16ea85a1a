/*
 * Gives tests two ways to play the game. ProgramRun goes through runSniper with command-line
 * arguments and talks to it by files in one folder: play writes the script and dump reads back the
 * JSON that the run left. HeadlessLevel instead builds the world, platform and content in this
 * process, so a test can step the world itself. There open must come before any use of the world,
 * and close takes the parts down in a fixed order.
 */
#include "program_run.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/state/saved_keys.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/gui_system.hpp"
#include "runner/game_runner.hpp"
#include "runner/options.hpp"
#include "runner/platform_setup.hpp"

namespace sniper {
namespace fs = std::filesystem;

// Must be called while a test is running, since current_test_info() is null outside one. Whatever
// an earlier process with the same id left under this name is deleted first.
fs::path testFolder(const std::string& prefix, bool inBuildTree) {
  const fs::path base = inBuildTree ? fs::path(SNIPER_BINARY_DIR) / "test-scratch" : fs::temp_directory_path();
  const fs::path dir = base / (prefix + "-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

int ProgramRun::play(const std::string& scene, double seconds, const std::string& script,
                     const std::vector<std::string>& extra) {
  // The temporary stream closes at the end of this statement, so the script is completely on disk
  // before the run reads it.
  std::ofstream(dir_ / "script.txt") << script;
  std::vector<std::string> args{"--headless",
                                "--scene",
                                scene,
                                "--seconds",
                                std::to_string(seconds),
                                "--prefs",
                                (dir_ / "prefs.sqlite").string(),
                                "--script",
                                (dir_ / "script.txt").string(),
                                "--dump",
                                (dir_ / "dump.json").string(),
                                "--log",
                                (dir_ / "log.txt").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  // The sink is scoped to this call. Only watched tags reach diags, a set that keeps a repeated
  // line once and is not cleared between runs, while hear gets the lines of every tag.
  ScopedDiagSink sink([this](std::string_view tag, std::string_view line) {
    if (watched.count(tag)) diags.insert(std::string(tag) + ": " + std::string(line));
    if (hear) hear(tag, line);
  });
  return runSniper(args, out, err);
}

// Needs a finished play in this folder: parse throws when the file is absent or empty.
nlohmann::json ProgramRun::dump() const {
  std::ifstream in(dir_ / "dump.json");
  return nlohmann::json::parse(in);
}

// Removing a file that does not exist is no error, so this may be called before the first run.
void ProgramRun::forgetSavedSettings() const { fs::remove(dir_ / "prefs.sqlite"); }

// Defined here, like the destructor, because the header only forward-declares the types its
// unique_ptr members must be able to delete.
HeadlessLevel::HeadlessLevel() = default;

HeadlessLevel::~HeadlessLevel() { close(); }

// Content goes last because it was installed into the world as its scene loader. Left to
// themselves, the members would be destroyed in reverse order, content first. Calling this twice
// does no harm, as resetting an empty pointer does nothing.
void HeadlessLevel::close() {
  platform.reset();
  world.reset();
  content.reset();
}

// The level number has to be in the saved settings before the scene loads, so it is passed as the
// step that open runs just before loading.
bool HeadlessLevel::openAsLevel(const std::string& scene, int level, std::ostream& err) {
  return open(scene, err, [level](World& w) { w.prefs().setInt(saved::kNewLevels, level); });
}

bool HeadlessLevel::open(const std::string& scene, std::ostream& err, const std::function<void(World&)>& before) {
  Registry::get().types();
  BuildSettings::setCurrent(BuildSettings::load(fs::path(SNIPER_CONTENT_DIR) / "settings.json"));
  Options options;
  options.headless = true;
  options.mixHeadlessSound = hearSound;
  world = std::make_unique<World>();
  world->random().seed(options.seed);
  world->setScreenSize(options.width, options.height);
  world->setPrefs(std::make_unique<MemoryStore>());
  platform = makePlatform(*world, options, err);
  if (!platform) return false;
  // The tests here take screenshots after any frame, not where a script says: every frame keeps its GUI batch.
  GuiSystem::of(*world)->setRecordsBatch(true);
  content = std::make_unique<ContentLibrary>(SNIPER_CONTENT_DIR);
  content->install(*world);
  // Runs once settings store, platform and content are in place but no scene is loaded, so what it
  // saves is there when the scene starts.
  if (before) before(*world);
  if (world->loadSceneNow(scene)) return true;
  err << "the scene " << scene << " did not load";
  return false;
}

}  // namespace sniper
