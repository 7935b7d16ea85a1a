// Small services of the operating system that the menus and the hit reactions use: opening a web page in the
// player's browser, the vibration of a kill, and keeping the screen awake during play. On desktop there is no
// vibration motor and the screen saver cannot be given a timeout in seconds; both are mapped as described below.
// Call these from the game thread.
#pragma once

#include <string_view>

namespace sniper {

// Opens an absolute http:// or https:// URL (scheme in any case, a non-empty host, printable ASCII only; anything
// else is percent-encoded by whoever writes the address) in the desktop's browser by starting `xdg-open <url>`, or
// the program named by the environment variable SNIPER_OPEN_URL_COMMAND if it is set. The URL is passed as one
// argument, never through a shell. Returns false, with one "APP" diagnostic, when the URL is refused or the
// program cannot be started; does not wait for the browser.
bool openWebPage(std::string_view url);

// In a dry run openWebPage only logs "APP: open <url>" and returns true for an acceptable URL (headless runs).
void setOpenWebPageDryRun(bool dryRun);

// The vibration of a kill; desktop has no motor, so it logs "APP: vibrate".
void vibrate();

// Screen sleep timeout in seconds. kScreenNeverSleep keeps the screen awake while the game runs; any other value
// hands the screen back to the desktop's own screen saver settings. Applied at once if SDL's video subsystem is
// running; otherwise only remembered, for whoever starts the video to apply with setScreenSleep(screenSleep()).
inline constexpr int kScreenNeverSleep = -1;
void setScreenSleep(int timeoutSeconds);
// The last value given to setScreenSleep; kScreenNeverSleep before any call, as SDL keeps the screen awake by default.
int screenSleep();

}  // namespace sniper
