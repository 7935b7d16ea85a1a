// The automation script: one command per line, "<seconds> <command> [args...]", times in run time since start,
// '#' starts a comment, arguments with spaces go in double quotes ("User Interface"). Commands:
//   call <object> <Component> <operation> [arg]   run a bound operation, as a button would
//   press <object>                                 tap the button widget on that object
//   key <name> down|up
//   touch <id> began|moved|stationary|ended|cancelled <x> <y>   (pixels, origin bottom left)
//   set-int <key> <v>      set-float <key> <v>     load <scene>
//   aim <object>           aim-tag <tag>           autoplay on|off        screenshot <file.png>
// <object> is an object name or a path "A/B/C".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sniper {

struct ScriptCommand {
  double time = 0;
  int line = 0;
  std::string name;               // the command word
  std::vector<std::string> args;  // its arguments, unquoted
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses and checks a whole script (command words, argument counts and forms, component and operation names);
// throws ScriptError "<label>:<line>: <what>" on the first bad line. Commands come back sorted by time, stable.
std::vector<ScriptCommand> parseScript(std::string_view label, std::string_view text);

}  // namespace sniper
