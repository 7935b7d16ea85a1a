// Keeps every test program out of the real cache folder. Under CTest all programs share one folder made fresh for
// the run and removed after it (see tests/CMakeLists.txt), so the first programs fill it while others read it, as
// two games starting at once would; a program run by hand gets a temporary folder of its own, removed at its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class CacheFolder final : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* shared = std::getenv("SNIPER_CACHE_DIR"); shared && *shared) return;
    own_ = std::filesystem::temp_directory_path() / ("sniper-test-cache-" + std::to_string(::getpid()));
    setenv("SNIPER_CACHE_DIR", own_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    if (!own_.empty()) std::filesystem::remove_all(own_, ec);
  }

 private:
  std::filesystem::path own_;
};

[[maybe_unused]] ::testing::Environment* const kCacheFolder = ::testing::AddGlobalTestEnvironment(new CacheFolder);

}  // namespace
