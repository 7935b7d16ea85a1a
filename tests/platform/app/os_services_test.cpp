// Tests of the OS services: which addresses may be opened, that the launcher gets the address as one untouched
// argument and is reaped, and screen sleep with and without SDL's video subsystem.
#include "platform/app/os_services.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/diag.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Child processes of this test that have exited but were not reaped.
int zombieChildren() {
  int zombies = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Entries of /proc that are not processes have no readable stat file, and a process can vanish
    // between the listing and the read; both are skipped here.
    if (!std::getline(stat, line)) continue;
    // "pid (comm) state ppid ...": the command may hold spaces and parentheses, so read after the last ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long ppid = 0;
    // For "12 (a b) Z 7 ..." the scan starts after the parenthesis and yields state Z and parent
    // 7. Only children of this very process count, so zombies left by other programs cannot fail
    // the test.
    if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 && state == 'Z' &&
        std::to_string(ppid) == self) {
      ++zombies;
    }
  }
  return zombies;
}

class AppOsServices : public ::testing::Test {
 protected:
  // No test may ever start the real browser.
  void SetUp() override { setenv("SNIPER_OPEN_URL_COMMAND", "true", 1); }
  void TearDown() override {
    setOpenWebPageDryRun(false);
    unsetenv("SNIPER_OPEN_URL_COMMAND");
  }
  // Must be declared before sink_, whose callback appends to it: members are destroyed in reverse
  // order, so the sink goes first.
  std::vector<std::string> lines_;
  ScopedDiagSink sink_{[this](std::string_view tag, std::string_view message) {
    lines_.push_back(std::string(tag) + ": " + std::string(message));
  }};
};

TEST_F(AppOsServices, OnlyWebAddressesWithAHostAreOpened) {
  struct Case {
    std::string url;
    bool accepted;
  };
  // Shell characters after the host are accepted, since the address is never meant to pass through
  // a shell, but spaces, control characters and non-ASCII bytes are refused. The case with an
  // embedded NUL gives an explicit length, because a plain C string would end after 20 characters
  // and look like a valid address.
  const Case cases[] = {
      {"http://example.com", true},
      {"https://play.example.com/store/apps/details?id=com.studio.sniper#top", true},
      {"HTTPS://Example.com/", true},
      {"https://user@example.com:8080/path", true},
      {"http://[::1]:8080/", true},
      {"https://x/;echo${IFS}hi>x", true},
      {"https://x/$(reboot)|`id`&&'\"", true},
      {"ftp://example.com/file", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:8080/", false},
      {"https://user@/", false},
      {"http://[]/", false},
      {" https://example.com", false},
      {"https://x/;rm -rf ~", false},
      {"https://example.com/\nINJECTED: line", false},
      {"https://example.com/\tx", false},
      {std::string("https://example.com/\0x", 23), false},
      {"https://example.com/\x7f", false},
      {"https://ex\xc3\xa4mple.com/", false},
  };
  setOpenWebPageDryRun(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    lines_.clear();
    EXPECT_EQ(openWebPage(c.url), c.accepted);
    // Fatal on mismatch, because the checks below index lines_[0].
    ASSERT_EQ(lines_.size(), 1u) << "every call logs exactly one line";
    if (c.accepted) {
      EXPECT_EQ(lines_[0], "APP: open " + c.url);
    } else {
      EXPECT_EQ(lines_[0].rfind("APP: not opening", 0), 0u) << lines_[0];
      EXPECT_EQ(lines_[0].find('\n'), std::string::npos) << "a refused address cannot forge log lines";
    }
  }
}

TEST_F(AppOsServices, LauncherGetsTheAddressAsOneArgumentAndIsReaped) {
  const fs::path dir = fs::temp_directory_path() / ("os_services_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "record-args";
  const fs::path record = dir / "args";
  const fs::path done = dir / "done";
  {
    // The inner scope closes the stream before the script is run; Linux refuses to execute a file
    // that is still open for writing.
    std::ofstream out(script);
    // One argument per line, then a marker so the test knows the record is complete.
    out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n"
        << ": > '" << done.string() << "'\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  setenv("SNIPER_OPEN_URL_COMMAND", script.c_str(), 1);

  const std::string pwned = (dir / "pwned").string();
  // A shell would run the touch commands and create the "pwned" file. ${IFS} takes the place of
  // spaces, which openWebPage would refuse before launching anything.
  const std::string url = "https://x/;touch${IFS}" + pwned + ";$(touch${IFS}" + pwned + ")|`id`&&'\"";
  ASSERT_TRUE(openWebPage(url));
  // Both polling loops share this one deadline, so the test waits at most about 20 seconds in
  // total.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!fs::exists(done) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(fs::exists(done)) << "the launcher never ran";
  // The script prints one line per argument, so an address split in two or altered on the way
  // would not match.
  EXPECT_EQ(readBytes(record), url + "\n");
  EXPECT_FALSE(fs::exists(dir / "pwned")) << "the address reached a shell";
  while (zombieChildren() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(zombieChildren(), 0);
  EXPECT_TRUE(lines_.empty());

  // A launcher that cannot be started must be reported to the caller as false, with one log line.
  setenv("SNIPER_OPEN_URL_COMMAND", (dir / "no-such-program").c_str(), 1);
  EXPECT_FALSE(openWebPage("https://example.com/"));
  EXPECT_EQ(lines_.size(), 1u);
  fs::remove_all(dir);
}

TEST_F(AppOsServices, VibrateLogsOneLine) {
  vibrate();
  EXPECT_EQ(lines_, (std::vector<std::string>{"APP: vibrate"}));
}

TEST_F(AppOsServices, ScreenSleepIsRememberedAndAppliedWhenVideoRuns) {
  // The first half needs video to be off, so that the setting is only remembered and has no SDL
  // state to act on.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  setScreenSleep(30);
  EXPECT_EQ(screenSleep(), 30);
  setScreenSleep(kScreenNeverSleep);
  EXPECT_EQ(screenSleep(), kScreenNeverSleep);

  // The dummy driver gives a real video subsystem without a display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  setScreenSleep(30);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  setScreenSleep(kScreenNeverSleep);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  EXPECT_EQ(screenSleep(), kScreenNeverSleep);
  // Balances the init above, so video is off again for whatever runs next in this process.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace sniper
