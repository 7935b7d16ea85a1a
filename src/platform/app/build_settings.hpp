// Settings of the build that are not the player's: the addresses of the web pages the menus open and the ad
// identifiers. They live in content/settings.json so that a release can change them without touching code:
//   {"webPages": {"storeListing": "https://...", ...}, "ads": {"bannerUnit": "...", ...}}
// Only http and https addresses are ever opened (see os_services.hpp).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sniper {

class BuildSettings {
 public:
  // Reads the settings file; a missing or broken file logs one "APP" line and leaves every setting empty.
  static BuildSettings load(const std::filesystem::path& file);

  // The address of a named web page ("storeListing", "developerPage", "privacyPolicy", "socialPage"), or empty.
  std::string webPage(std::string_view name) const;
  // An ad identifier ("appId", "bannerTopLeftUnit", "interstitialUnit", "videoGameId", ...), or empty.
  std::string ad(std::string_view name) const;

  // Opens a named web page in the browser; false when it is not set or not an http(s) address.
  bool openWebPage(std::string_view name) const;

  // The settings of the running game (loaded by the program at start-up).
  static const BuildSettings& current();
  static void setCurrent(BuildSettings settings);

 private:
  std::map<std::string, std::string, std::less<>> webPages_;
  std::map<std::string, std::string, std::less<>> ads_;
};

}  // namespace sniper
