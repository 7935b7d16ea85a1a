// The one way the program reads JSON text (scenes, prefabs, replay lines, cases files, build settings): it never
// throws, and a bad document comes back as the line and the reason of its first fault (bad syntax, a number no
// double can hold such as 1e999, values nested deeper than the limit), for the caller to put in its own message.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace sniper {

struct JsonReadOptions {
  bool comments = false;  // allow // and /* */ comments
  int maxDepth = 512;     // arrays and objects nested deeper than this are refused
};

struct JsonReadError {
  long line = 1;     // of the text, from 1
  std::string what;  // "syntax error while parsing value - invalid literal; last read: 'x'"
};

std::variant<nlohmann::json, JsonReadError> readJson(std::string_view text, const JsonReadOptions& options = {});

}  // namespace sniper
