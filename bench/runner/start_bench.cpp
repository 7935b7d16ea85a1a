// Time from starting the program to its first frame, headless, for the menu and the first level: with an empty asset
// cache (every sound and texture the scene needs is made on the spot, the first start on a machine) and with a warm
// one (they are read back). Each run is a fresh process in a cache folder of the benchmark's own, so process start,
// content loading and asset work are all in the figure. The program says when its first frame is done on its error
// stream when SNIPER_MARK_FIRST_FRAME is set; `exit_ms` is the whole run, including the wait at exit for background
// work that had already started. SNIPER_START_BENCH_EXE times another build of the program instead (one without the
// mark is timed to its exit only).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string executable() {
  const char* other = std::getenv("SNIPER_START_BENCH_EXE");
  return other && *other ? other : SNIPER_EXECUTABLE;
}

struct Timing {
  double firstFrameMs = -1;  // -1: the program gave no mark
  double exitMs = -1;
  bool ok = false;
};

// One headless run of `scene` for one frame, with its cache in `cacheDir`.
Timing runOnce(const std::string& scene, const fs::path& cacheDir) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("SNIPER_CACHE_DIR=", 0) != 0 && v.rfind("SNIPER_MARK_FIRST_FRAME=", 0) != 0) env.push_back(v);
  }
  env.push_back("SNIPER_CACHE_DIR=" + cacheDir.string());
  env.push_back("SNIPER_MARK_FIRST_FRAME=1");
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string exe = executable();
  std::vector<std::string> args = {exe, "--headless", "--scene", scene, "--frames", "1", "--log", "/dev/null"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Timing t;
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return {};
  }
  std::string seen;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (t.firstFrameMs < 0 && seen.find("START: first frame") != std::string::npos) {
      t.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  t.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  t.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return t;
}

fs::path benchFolder(const std::string& what) {
  return fs::temp_directory_path() / ("sniper-start-bench-" + std::to_string(getpid()) + "-" + what);
}

void report(benchmark::State& state, const std::vector<Timing>& runs) {
  double frame = 0, exit = 0;
  bool marked = true;
  for (const Timing& t : runs) {
    frame += t.firstFrameMs;
    exit += t.exitMs;
    marked = marked && t.firstFrameMs >= 0;
  }
  const double n = static_cast<double>(runs.size());
  if (marked) state.counters["first_frame_ms"] = frame / n;
  state.counters["exit_ms"] = exit / n;
}

void BM_Start(benchmark::State& state, const std::string& scene, bool warm) {
  const fs::path dir = benchFolder(scene + (warm ? "-warm" : "-cold"));
  fs::remove_all(dir);
  if (warm && !runOnce(scene, dir).ok) {
    state.SkipWithError("the program did not run");
    return;
  }
  std::vector<Timing> runs;
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      fs::remove_all(dir);
      state.ResumeTiming();
    }
    const Timing t = runOnce(scene, dir);
    if (!t.ok) {
      state.SkipWithError("the program did not run");
      break;
    }
    runs.push_back(t);
    state.SetIterationTime((t.firstFrameMs >= 0 ? t.firstFrameMs : t.exitMs) / 1000.0);
  }
  fs::remove_all(dir);
  if (!runs.empty()) report(state, runs);
}

BENCHMARK_CAPTURE(BM_Start, Menu_cold, std::string("Menu"), false)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_Start, Menu_warm, std::string("Menu"), true)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(BM_Start, Level2_cold, std::string("Level2"), false)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_Start, Level2_warm, std::string("Level2"), true)->UseManualTime()->Iterations(10);

}  // namespace
