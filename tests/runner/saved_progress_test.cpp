// The saved settings as the real program leaves them: killed (SIGKILL) before each write of a purchase, a level
// completion or a reset of the options, the file holds the state before the action or after it, never a mix; a
// second copy of the game on a file in use is refused and takes nothing; and changes that cannot be saved are said
// at exit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/prefs.hpp"
#include "program_run.hpp"
#include "runner/game_runner.hpp"

extern char** environ;

namespace sniper {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(SNIPER_BINARY_DIR) / "src" / "sniper";

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the program in a process of its own (ProgramRun plays it in this one), so that it can be killed; its
// standard error goes to a file.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& errFile) {
    std::vector<std::string> argStore{kProgram.string()};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore(extraEnv);
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      const int out = ::open("/dev/null", O_WRONLY);
      const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0) _exit(127);
      dup2(out, 1);
      dup2(err, 2);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  // The exit code, or minus the signal that ended it.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
  }
  void kill(int signal) { ::kill(pid_, signal); }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
};

class SavedProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testFolder("sniper-saved");
    store = dir / "prefs.sqlite";  // where ProgramRun keeps its saved settings too
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // Starts the store afresh with these keys.
  void startStore(const std::map<std::string, KeyValueStore::Value>& keys) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(store.string() + suffix));
    auto prefs = Prefs::open(store);
    for (const auto& [key, value] : keys) {
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        prefs->setInt(key, *i);
      } else {
        prefs->setFloat(key, std::get<float>(value));
      }
    }
  }
  std::vector<std::string> sceneArgs(const std::string& scene, const std::string& seconds, const std::string& script,
                                     const std::string& name = "script.txt") {
    std::ofstream(dir / name) << script;
    return {"--headless",   "--scene",  scene,
            "--seconds",    seconds,    "--prefs",
            store.string(), "--script", (dir / name).string(),
            "--autoplay",   "--log",    (dir / "log.txt").string()};
  }
  // The saved value of each key, as the game reads it after the run.
  std::map<std::string, KeyValueStore::Value> read(const std::vector<std::string_view>& keys) {
    auto prefs = Prefs::open(store);
    std::map<std::string, KeyValueStore::Value> values;
    for (const auto& [key, value] : prefs->entries()) {
      for (std::string_view wanted : keys) {
        if (key != wanted) continue;
        values[key] =
            value.type == PrefValue::Type::Int ? KeyValueStore::Value(value.i) : KeyValueStore::Value(value.f);
      }
    }
    return values;
  }

  // Runs the action from `start`, killed before its first write, its second and so on until a run ends by
  // itself; after every run the keys must read as `before` or as `after` entirely. Returns the number of kills.
  int killAtEveryWrite(const std::map<std::string, KeyValueStore::Value>& start, const std::vector<std::string>& args,
                       const std::map<std::string, KeyValueStore::Value>& before,
                       const std::map<std::string, KeyValueStore::Value>& after) {
    std::vector<std::string_view> keys;  // a key written by the action reads as absent before it
    for (const auto& [key, value] : before) keys.push_back(key);
    for (const auto& [key, value] : after) keys.push_back(key);
    int kills = 0;
    bool sawAfter = false;
    for (int n = 1; n < 200; ++n) {
      SCOPED_TRACE("killed before write " + std::to_string(n));
      startStore(start);
      Child run(args, {"SNIPER_KILL_BEFORE_STORE_WRITE=" + std::to_string(n)}, dir / "err.txt");
      const int status = run.wait();
      const auto saved = read(keys);
      EXPECT_TRUE(saved == before || saved == after) << describe(saved);
      sawAfter = sawAfter || saved == after;
      if (status != -SIGKILL) {
        EXPECT_EQ(status, kExitOk) << readText(dir / "err.txt");
        EXPECT_EQ(saved, after) << describe(saved);
        break;
      }
      ++kills;
    }
    EXPECT_TRUE(sawAfter);
    return kills;
  }

  static std::string describe(const std::map<std::string, KeyValueStore::Value>& values) {
    std::ostringstream text;
    for (const auto& [key, value] : values) {
      text << key << "=";
      std::visit([&](auto v) { text << v; }, value);
      text << " ";
    }
    return text.str();
  }

  fs::path dir;
  fs::path store;
};

using Values = std::map<std::string, KeyValueStore::Value>;

TEST_F(SavedProgressTest, APurchaseKilledAtAnyWriteIsPaidAndOwnedOrNeither) {
  const auto args = sceneArgs("MissionMenu", "1.2",
                              "0.3 press \"UI/Menu Buttons/Play\"\n"
                              "0.5 press \"UI/Shop/Rifle 3\"\n"
                              "0.7 press \"UI/Shop/Buy 3\"\n");
  const Values start{{"totalcash", 50000}};
  EXPECT_GE(killAtEveryWrite(start, args, {{"totalcash", 50000}}, {{"totalcash", 43000}, {"unlockgun2", 1}}), 2);
}

TEST_F(SavedProgressTest, ALevelCompletionKilledAtAnyWriteIsUnlockedPaidAndMovedOnOrNone) {
  // Campaign level 1: the lock is written at the kill, the campaign step and the reward about four seconds later.
  const auto args = sceneArgs("Level2", "40", "");
  const Values start{{"NewLevels", 1}};
  const Values before{{"NewLevels", 1}};
  const Values after{{"Level3Lock", 1}, {"NewLevels", 2}, {"RedCircle", 1}, {"coins", 500}, {"totalcash", 1000}};
  EXPECT_GE(killAtEveryWrite(start, args, before, after), 3);
}

TEST_F(SavedProgressTest, AResetOfTheOptionsKilledAtAnyWriteRestoresEveryDefaultOrNone) {
  const auto args = sceneArgs("Menu", "1", "0.5 call Options OptionsPanel ResetAll\n");
  const Values before{{std::string(saved::kLookSensitivity), 2.0f},
                      {std::string(saved::kLookSensitivityScoped), 2.0f},
                      {std::string(saved::kMouseLookSensitivity), 2.0f},
                      {std::string(saved::kGamepadSensitivity), 2.0f},
                      {std::string(saved::kInvertLook), 1},
                      {std::string(saved::kBulletCamera), saved::kBulletCameraOff},
                      {std::string(saved::kFireModeDefault), saved::kManualFireMode},
                      {std::string(saved::kWindowMode), saved::kFullscreen},
                      {std::string(saved::kWindowSize), 2}};
  const Values after{{std::string(saved::kLookSensitivity), 1.0f},
                     {std::string(saved::kLookSensitivityScoped), 1.0f},
                     {std::string(saved::kMouseLookSensitivity), 1.0f},
                     {std::string(saved::kGamepadSensitivity), 1.0f},
                     {std::string(saved::kInvertLook), 0},
                     {std::string(saved::kBulletCamera), saved::kBulletCameraFull},
                     {std::string(saved::kFireModeDefault), saved::kAutoFireMode},
                     {std::string(saved::kWindowMode), saved::kWindowed},
                     {std::string(saved::kWindowSize), 0}};
  EXPECT_GE(killAtEveryWrite(before, args, before, after), 2);
}

// Two copies on one file would each write from what they read at the start: with 50,000 cash, one buying the third
// rifle and the other the second would end with both rifles for the price of one. The second copy is refused.
TEST_F(SavedProgressTest, ASecondCopyOnAStoreInUseIsRefusedAndTakesNothing) {
  startStore({{"totalcash", 50000}});
  // The first copy buys the second rifle and then stays in the shop until it is killed.
  Child a(sceneArgs("MissionMenu", "100000",
                    "0.3 press \"UI/Menu Buttons/Play\"\n"
                    "0.5 press \"UI/Shop/Rifle 2\"\n"
                    "0.7 press \"UI/Shop/Buy 2\"\n",
                    "first.txt"),
          {}, dir / "a.txt");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (read({"unlockgun1"}).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(read({"totalcash", "unlockgun1"}), (Values{{"totalcash", 47000}, {"unlockgun1", 1}}))
      << readText(dir / "a.txt");

  const auto second = sceneArgs("MissionMenu", "1.2",
                                "0.3 press \"UI/Menu Buttons/Play\"\n"
                                "0.5 press \"UI/Shop/Rifle 3\"\n"
                                "0.7 press \"UI/Shop/Buy 3\"\n",
                                "second.txt");
  Child b(second, {}, dir / "b.txt");
  EXPECT_EQ(b.wait(), kExitBadInput);
  const std::string refusal = readText(dir / "b.txt");
  EXPECT_EQ(std::count(refusal.begin(), refusal.end(), '\n'), 1) << refusal;
  EXPECT_NE(refusal.find("in use by another copy of the game"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find(store.string()), std::string::npos) << refusal;
  EXPECT_EQ(read({"totalcash", "unlockgun1", "unlockgun2"}), (Values{{"totalcash", 47000}, {"unlockgun1", 1}}));

  // The lock goes with the first copy, even killed: the second then buys from what the first left.
  a.kill(SIGKILL);
  EXPECT_EQ(a.wait(), -SIGKILL);
  Child c(second, {}, dir / "c.txt");
  EXPECT_EQ(c.wait(), kExitOk) << readText(dir / "c.txt");
  EXPECT_EQ(read({"totalcash", "unlockgun1", "unlockgun2"}),
            (Values{{"totalcash", 40000}, {"unlockgun1", 1}, {"unlockgun2", 1}}));
}

// Another program holds the store's write lock for the whole run: the game plays on, and at exit says what it could
// not save instead of ending as if all were well.
TEST_F(SavedProgressTest, ChangesThatCannotBeSavedAreSaidAtExit) {
  startStore({{"NewLevels", 1}});
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ProgramRun run(dir);
  EXPECT_EQ(run.play("Level2", 40, "", {"--autoplay"}), kExitOk);
  const std::string text = run.err.str();
  EXPECT_NE(text.find("changes to the saved settings could not be written to '" + store.string() + "'"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("they are lost"), std::string::npos) << text;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(read({"NewLevels", "coins"}), (Values{{"NewLevels", 1}}));
}

}  // namespace
}  // namespace sniper
