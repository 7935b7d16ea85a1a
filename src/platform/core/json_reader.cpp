#include "platform/core/json_reader.hpp"

#include <algorithm>

namespace sniper {
namespace {

using nlohmann::json;

// Checks a document without building it: syntax, numbers a double cannot hold and nesting depth, each with the
// byte where it went wrong. Checking first keeps the building parse (which throws, and recurses as deep as the
// text nests) away from every bad document.
class DocumentCheck final : public json::json_sax_t {
 public:
  explicit DocumentCheck(int maxDepth) : maxDepth_(maxDepth) {}
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    position_ = position;
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."; keep the reason.
    error_ = e.what();
    if (auto pos = error_.find("] "); pos != std::string::npos) error_ = error_.substr(pos + 2);
    if (error_.starts_with("parse error")) {
      if (auto pos = error_.find(": "); pos != std::string::npos) error_ = error_.substr(pos + 2);
    }
    return false;
  }

  // Where the text stopped being a document, as a byte offset (the parser reports one past it).
  std::size_t position() const { return position_ > 0 ? position_ - 1 : 0; }
  bool tooDeep() const { return depth_ > maxDepth_; }
  const std::string& error() const { return error_; }

 private:
  bool enter() {
    if (++depth_ <= maxDepth_) return true;
    error_ = "values nest deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
  }
  bool leave() {
    --depth_;
    return true;
  }
  int maxDepth_;
  int depth_ = 0;
  std::size_t position_ = 0;
  std::string error_;
};

// The byte at which brackets first nest deeper than `limit`, skipping strings and comments; the text up to there is
// known to be well-formed.
std::size_t depthLimitOffset(std::string_view text, int limit) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

}  // namespace

std::variant<json, JsonReadError> readJson(std::string_view text, const JsonReadOptions& options) {
  DocumentCheck check(options.maxDepth);
  if (!json::sax_parse(text.begin(), text.end(), &check, nlohmann::detail::input_format_t::json, true,
                       options.comments)) {
    const std::size_t byte =
        std::min(check.tooDeep() ? depthLimitOffset(text, options.maxDepth) : check.position(), text.size());
    return JsonReadError{1 + std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'), check.error()};
  }
  return json::parse(text.begin(), text.end(), nullptr, true, options.comments);
}

}  // namespace sniper
