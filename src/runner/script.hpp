// The automation script: one command per line, "<seconds> <command> [args...]", times in run time since start,
// '#' starts a comment, arguments with spaces go in double quotes ("User Interface"). Commands:
//   call <object> <Component> <operation> [arg]   run a bound operation, as a button would
//   press <object>                                 tap the button widget on that object
//   key <name> down|up
//   touch <id> began|moved|stationary|ended|cancelled <x> <y>   (pixels, origin bottom left)
//   gamepad connect|disconnect                     plug a gamepad in or pull it out
//   gamepad <axis> <value>                         leftx lefty rightx righty (-1..1, y up) lefttrigger righttrigger
//                                                  (0..1); its buttons are keys: key "gamepad a" down
//   set-int <key> <v>      set-float <key> <v>     load <scene>
//   aim <object>           aim-tag <tag>           autoplay on|off        screenshot <file.png>
//   absent <object>        (a check: fails while an active object has that name or path)
// <object> is an object name or a path "A/B/C".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sniper {

// The axis a script's gamepad command names ("leftx" .. "righttrigger"), as the input service numbers them; -1 for
// a word that is none.
int scriptGamepadAxis(std::string_view word);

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

// Touch positions further off screen than this many pixels are refused.
inline constexpr float kScriptTouchRange = 1e6f;

// The number forms of script arguments; false for anything else (including values the type cannot hold).
bool scriptInt(const std::string& s, std::int32_t& out);
bool scriptFloat(const std::string& s, float& out);
bool scriptTouchCoordinate(const std::string& s, float& out);

// Checks one command (its word and its arguments) as a script line is checked; throws ScriptError saying what is
// wrong, without a place (the caller names the file and line).
void checkScriptCommand(const ScriptCommand& c);

// Parses and checks a whole script (command words, argument counts and forms, numbers in range, key names, build
// indices, component and operation names); throws ScriptError "<label>:<line>: <what>" on the first bad line. A
// line that passes can be carried out as it stands; only what it meets in the game can still make it fail. Commands
// come back sorted by time, stable.
std::vector<ScriptCommand> parseScript(std::string_view label, std::string_view text);

}  // namespace sniper
