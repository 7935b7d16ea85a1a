/*
 * Reads named web addresses and ad strings from a JSON file and holds one settings object for the
 * whole process. A file that cannot be read or parsed is reported through diag and yields default
 * settings instead of an error. Loading does not install the result: setCurrent must be called
 * before current returns it. An unknown name looks up as an empty string, which openWebPage treats
 * as having no address.
 */
#include "platform/app/build_settings.hpp"

#include <nlohmann/json.hpp>

#include "platform/app/os_services.hpp"
#include "platform/core/diag.hpp"
#include "platform/core/input_file.hpp"
#include "platform/core/json_reader.hpp"

namespace sniper {
namespace {

// Built on first use. setCurrent assigns into this same object, so references obtained from
// current stay valid but see the new contents.
BuildSettings& currentSettings() {
  static BuildSettings settings;
  return settings;
}

void readStrings(const nlohmann::json& doc, const char* key, std::map<std::string, std::string, std::less<>>& out) {
  // The key must be tested first, as operator[] on a const document requires it to exist.
  if (!doc.contains(key) || !doc[key].is_object()) return;
  for (const auto& [name, value] : doc[key].items()) {
    if (value.is_string()) out[name] = value.get<std::string>();
  }
}

}  // namespace

BuildSettings BuildSettings::load(const std::filesystem::path& file) {
  BuildSettings s;
  std::string text, why;
  if (!readInputFile(file, text, why)) {
    diag("APP", "no build settings: '" + file.string() + "' " + why + "; web pages and ads are off");
    return s;
  }
  auto doc = readJson(text, {.comments = true});
  if (const auto* e = std::get_if<JsonReadError>(&doc)) {
    const std::string where = file.filename().string() + ":" + std::to_string(e->line);
    diag("APP", "[" + where + "] bad build settings: " + e->what);
    return s;
  }
  readStrings(std::get<nlohmann::json>(doc), "webPages", s.webPages_);
  readStrings(std::get<nlohmann::json>(doc), "ads", s.ads_);
  return s;
}

std::string BuildSettings::webPage(std::string_view name) const {
  auto it = webPages_.find(name);
  return it == webPages_.end() ? std::string() : it->second;
}

std::string BuildSettings::ad(std::string_view name) const {
  auto it = ads_.find(name);
  return it == ads_.end() ? std::string() : it->second;
}

bool BuildSettings::openWebPage(std::string_view name) const {
  const std::string url = webPage(name);
  if (url.empty()) {
    diag("APP", "no address set for the web page '" + std::string(name) + "'");
    return false;
  }
  // The qualifier selects the free function; without it the member would call itself.
  return sniper::openWebPage(url);
}

const BuildSettings& BuildSettings::current() { return currentSettings(); }

void BuildSettings::setCurrent(BuildSettings settings) { currentSettings() = std::move(settings); }

}  // namespace sniper
