// Every test program starts from the same environment, whatever its caller's shell holds: the variables the game,
// SDL and OpenAL Soft read (a content folder elsewhere, a video driver, an audio driver, a display, the benchmark
// marks) are cleared before any test runs, and the saved-settings and configuration folders point at a temporary
// folder of the program's own, so no test reads or writes the player's. The asset cache folder is left to
// cache_folder.cpp.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool cleared(const std::string& name) {
  if (name == "SNIPER_CACHE_DIR") return false;
  for (const char* prefix : {"SNIPER_", "SDL_", "ALSOFT_"}) {
    if (name.starts_with(prefix)) return true;
  }
  for (const char* exact : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    if (name == exact) return true;
  }
  return false;
}

class TestEnvironment {
 public:
  TestEnvironment() {
    std::vector<std::string> names;
    for (char** e = environ; *e; ++e) {
      const char* eq = std::strchr(*e, '=');
      if (eq) names.emplace_back(*e, static_cast<std::size_t>(eq - *e));
    }
    for (const std::string& name : names) {
      if (cleared(name)) ::unsetenv(name.c_str());
    }
    std::error_code ec;
    home_ = std::filesystem::temp_directory_path(ec) / ("sniper-test-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home_ / "data", ec);
    std::filesystem::create_directories(home_ / "config", ec);
    ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
  }
  ~TestEnvironment() {
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
  }

 private:
  std::filesystem::path home_;
};

// Made before main, so even the listing of the tests runs in the clean environment.
const TestEnvironment kTestEnvironment;

}  // namespace
