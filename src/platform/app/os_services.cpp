// Web pages, vibration and screen sleep. On a Linux desktop the browser is started through xdg-open with
// posix_spawnp: the address comes from the game's settings and is handed over as one argument, so nothing in it can
// reach a shell. A detached thread reaps the launcher so that no zombie stays behind, however long it runs. In the
// browser the page opens the address in a new tab, handed over as a string, never as script.
#include "platform/app/os_services.hpp"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/diag.hpp"

extern char** environ;

namespace sniper {
namespace {

bool openWebPageDryRun = false;
int screenSleepTimeout = kScreenNeverSleep;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The address as it may appear in a one-line log: control and non-ASCII bytes become \xNN, long ones are cut.
std::string printable(std::string_view text) {
  constexpr std::size_t kMaxShown = 200;
  std::string out;
  for (unsigned char c : text.substr(0, kMaxShown)) {
    if (c < 0x20 || c >= 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kMaxShown) out += "...";
  return out;
}

// Why the address is refused, or nullptr if it may be opened.
const char* refusal(std::string_view url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7f) return "it contains spaces, control or non-ASCII characters";
  }
  std::size_t start;
  if (startsWithNoCase(url, "http://")) {
    start = 7;
  } else if (startsWithNoCase(url, "https://")) {
    start = 8;
  } else {
    return "only http:// and https:// addresses are opened";
  }
  std::string_view authority = url.substr(start);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    host = close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return host.empty() ? "it has no host" : nullptr;
}

#ifndef __EMSCRIPTEN__
// Starts `program url` without a shell and without waiting; returns 0 or the errno of the failed start.
int spawnDetached(const std::string& program, const std::string& url) {
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // The browser must not hold on to the game's files and sockets.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t noSignals;
  sigemptyset(&noSignals);
  posix_spawnattr_setsigmask(&attr, &noSignals);
  // An ignored SIGPIPE would be inherited by the browser.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // Its own process group, so that Ctrl+C in the game's terminal does not close the browser too.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return rc;

  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return 0;
}
#endif

}  // namespace

bool openWebPage(std::string_view url) {
  if (const char* why = refusal(url)) {
    diag("APP", "not opening '" + printable(url) + "': " + why);
    return false;
  }
  if (openWebPageDryRun) {
    diag("APP", "open " + std::string(url));
    return true;
  }
#ifdef __EMSCRIPTEN__
  const std::string address(url);
  // clang-format off
  const int opened = EM_ASM_INT({
    const page = window.open(UTF8ToString($0), "_blank");
    if (page) page.opener = null;
    return page ? 1 : 0;
  }, address.c_str());
  // clang-format on
  if (!opened) diag("APP", "the browser did not open " + address + " (a pop-up blocker?)");
  return opened != 0;
#else
  const char* custom = std::getenv("SNIPER_OPEN_URL_COMMAND");
  const std::string program = custom && *custom ? custom : "xdg-open";
  if (const int error = spawnDetached(program, std::string(url)); error != 0) {
    diag("APP", "cannot start '" + printable(program) + "' to open " + std::string(url) + ": " + std::strerror(error));
    return false;
  }
  return true;
#endif
}

void setOpenWebPageDryRun(bool dryRun) { openWebPageDryRun = dryRun; }

void vibrate() { diag("APP", "vibrate"); }

void setScreenSleep(int timeoutSeconds) {
  screenSleepTimeout = timeoutSeconds;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (timeoutSeconds == kScreenNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int screenSleep() { return screenSleepTimeout; }

}  // namespace sniper
