/*
 * Turns script text into a time-ordered list of commands, refusing the whole script at its first
 * bad line. parseScript cuts the text into lines, tokenize splits a line into words, and
 * checkScriptCommand tests the command word and its arguments. The check throws without a place,
 * and parseScript catches that and throws again with label and line number in front. Nothing is
 * kept between calls, but component names, operations and build indices are looked up in the
 * registries, so those must be filled before a script is checked.
 */
#include "runner/script.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/registry.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/utf8.hpp"
#include "platform/input/input_event.hpp"
#include "platform/input/key_names.hpp"

namespace sniper {
namespace {

// A quote or '#' is special only where a word begins: a#b stays one word, while "a b" #c gives the
// single word a b. An empty pair of quotes yields an empty word, and a quoted word cannot contain
// a quote. An empty result means either a blank line or a failure, so the caller must look at
// error first.
std::vector<std::string> tokenize(std::string_view line, std::string& error) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string tok;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') tok += line[i++];
      if (i >= line.size()) {
        error = "unterminated quote";
        return {};
      }
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    out.push_back(std::move(tok));
  }
  return out;
}

// strtod skips leading blanks by itself, hence the test of the first character; comparing end with
// the full length refuses trailing text such as 1.5x. errno is cleared first because strtod leaves
// an old value in place on success. v may be written even when the result is false.
bool isNumber(const std::string& s, double& v) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
  errno = 0;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  // Underflow (ERANGE with a tiny result) is fine: the value is as close to zero as a double gets.
  return end == s.c_str() + s.size() && std::isfinite(v) && !(errno == ERANGE && std::fabs(v) > 1);
}

bool isInt(const std::string& s) {
  std::int32_t v = 0;
  return scriptInt(s, v);
}

// Digits only, so -1 or Level2 counts as a scene name and not as an index.
bool isBuildIndex(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

// from_chars accepts no leading blank or plus sign and reports overflow through ec. For 12x it
// stores 12 and the result is still false, so out counts only on true.
bool scriptInt(const std::string& s, std::int32_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool scriptFloat(const std::string& s, float& out) {
  double v = 0;
  // The range is tested as a double, before narrowing: 1e39 fits a double but no float, and
  // converting it would be undefined.
  if (!isNumber(s, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

bool scriptTouchCoordinate(const std::string& s, float& out) {
  return scriptFloat(s, out) && std::fabs(out) <= kScriptTouchRange;
}

// The position in kWords is the result, and checkScriptCommand casts it to input::GamepadAxis, so
// the order of the words must match that enum.
int scriptGamepadAxis(std::string_view word) {
  static constexpr std::string_view kWords[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
  for (int i = 0; i < static_cast<int>(std::size(kWords)); ++i) {
    if (kWords[i] == word) return i;
  }
  return -1;
}

// fail throws, so each test may rely on the ones before it: needArgs comes first in every branch,
// which makes the indexing of a that follows valid. The command's time and line are not looked at.
void checkScriptCommand(const ScriptCommand& c) {
  auto fail = [](const std::string& what) { throw ScriptError(what); };
  const auto& a = c.args;
  auto needArgs = [&](size_t min, size_t max, const char* form) {
    if (a.size() < min || a.size() > max) fail(c.name + " takes " + form);
  };
  if (c.name == "call") {
    needArgs(3, 4, "<object> <Component> <operation> [arg]");
    const TypeInfo* type = Registry::get().find(a[1]);
    if (!type) fail("unknown component '" + a[1] + "'");
    // Whether the object a[0] exists is not tested here, nor is the optional argument.
    if (!type->findOp(a[2])) fail("unknown operation '" + a[2] + "' of " + a[1]);
  } else if (c.name == "press" || c.name == "aim" || c.name == "aim-tag" || c.name == "load" ||
             c.name == "screenshot" || c.name == "absent" || c.name == "where") {
    needArgs(1, 1, "one argument");
    if (a[0].empty()) fail(c.name + " needs a name, not \"\"");
    if (c.name == "screenshot" && !a[0].ends_with(".png")) fail("screenshot needs a .png file name");
    // The length test must come before std::stoi: nine digits reach at most 999999999, which fits
    // an int, while a longer number could make stoi throw something other than ScriptError. A
    // scene given by name passes unchecked.
    if (c.name == "load" && isBuildIndex(a[0]) && (a[0].size() > 9 || sceneNameAt(std::stoi(a[0])).empty())) {
      fail("no scene at build index " + a[0] + " (0.." + std::to_string(static_cast<int>(buildScenes().size()) - 1) +
           ")");
    }
  } else if (c.name == "key") {
    needArgs(2, 2, "<name> down|up");
    if (input::keyFromName(a[0]) == input::kNoKey) fail("unknown key '" + a[0] + "'");
    if (a[1] != "down" && a[1] != "up") fail("key state must be down or up, not '" + a[1] + "'");
  } else if (c.name == "touch") {
    needArgs(4, 4, "<id> began|moved|stationary|ended|cancelled <x> <y>");
    std::int32_t id = 0;
    if (!scriptInt(a[0], id) || id < 0) fail("touch id must be a whole number >= 0");
    static const char* phases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    if (std::find(std::begin(phases), std::end(phases), a[1]) == std::end(phases)) {
      fail("unknown touch phase '" + a[1] + "'");
    }
    float xy = 0;
    if (!scriptTouchCoordinate(a[2], xy) || !scriptTouchCoordinate(a[3], xy)) {
      fail("touch position must be two numbers of pixels within +-" + std::to_string(int(kScriptTouchRange)));
    }
  } else if (c.name == "gamepad") {
    needArgs(1, 2, "connect|disconnect or <axis> <value>");
    if (a.size() == 1 && a[0] != "connect" && a[0] != "disconnect") fail("gamepad takes connect or disconnect");
    if (a.size() == 2) {
      const int axis = scriptGamepadAxis(a[0]);
      if (axis < 0) fail("unknown gamepad axis '" + a[0] + "'");
      float v = 0;
      if (!scriptFloat(a[1], v)) fail("'" + a[1] + "' is not a number");
      const float low = gamepadAxisMinimum(static_cast<input::GamepadAxis>(axis));
      if (v < low || v > 1) fail("gamepad " + a[0] + " takes a value from " + (low < 0 ? "-1" : "0") + " to 1");
    }
  } else if (c.name == "set-int") {
    needArgs(2, 2, "<key> <value>");
    if (!isInt(a[1])) fail("'" + a[1] + "' is not a 32-bit whole number");
  } else if (c.name == "set-float") {
    needArgs(2, 2, "<key> <value>");
    float f = 0;
    if (!scriptFloat(a[1], f)) fail("'" + a[1] + "' is not a number a 32-bit float can hold");
  } else if (c.name == "autoplay") {
    needArgs(1, 1, "on|off");
    if (a[0] != "on" && a[0] != "off") fail("autoplay takes on or off");
  } else {
    // A new command needs its own branch above, or every script using it is refused here.
    fail("unknown command '" + c.name + "'");
  }
}

std::vector<ScriptCommand> parseScript(std::string_view label, std::string_view text) {
  std::vector<ScriptCommand> out;
  int lineNo = 0;
  size_t pos = 0;
  // pos equal to the size is still a valid, empty last line; size + 1, set when no newline is
  // left, ends the loop.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    const std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    auto fail = [&](const std::string& what) {
      throw ScriptError(std::string(label) + ":" + std::to_string(lineNo) + ": " + what);
    };
    if (!isUtf8(line)) fail("the line is not UTF-8 text");
    std::string tokError;
    auto toks = tokenize(line, tokError);
    // Must precede the empty test, or a line with an unterminated quote would be skipped as blank.
    if (!tokError.empty()) fail(tokError);
    if (toks.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    if (!isNumber(toks[0], c.time) || c.time < 0) fail("'" + toks[0] + "' is not a time in seconds");
    if (toks.size() < 2) fail("a command is missing after the time");
    c.name = toks[1];
    c.args.assign(toks.begin() + 2, toks.end());
    try {
      checkScriptCommand(c);
    } catch (const ScriptError& e) {
      fail(e.what());
    }
    out.push_back(std::move(c));
  }
  // Stability matters for commands with equal times: a key down and its up, both at 1.0, stay in
  // file order.
  std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
  return out;
}

}  // namespace sniper
