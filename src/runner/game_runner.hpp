// Runs the game as the `sniper` program does: builds the world and its services, loads the first scene, runs
// frames (in a window in real time, or headless at a fixed frame time), feeds the automation script, and at exit
// writes the screenshot and the dump. Tests drive the same code through runSniper().
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "runner/options.hpp"

namespace sniper {

class ContentLibrary;

// Exit codes of the program.
inline constexpr int kExitOk = 0;
// Bad flags, script or content; a script line that could not be carried out when its time came; a screenshot,
// dump or log that could not be written. The one message on standard error tells which.
inline constexpr int kExitBadInput = 2;

// Runs with already parsed options. Messages for the user go to `err`.
int runSniper(const Options& options, std::ostream& err);
// Parses the arguments (without the program name) and runs.
int runSniper(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The content folder the program uses when --content is not given.
std::string defaultContentDir();

// The scene a script line's `load` argument names (a scene name or a build index) in `content`, or empty.
std::string scriptScene(const std::string& arg, const ContentLibrary& content);

}  // namespace sniper
