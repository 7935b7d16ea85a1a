// The `sniper` command line:
//   sniper [--headless] [--content DIR] [--prefs FILE] [--scene NAME|INDEX] [--seconds S | --frames N]
//          [--dt SECONDS] [--seed N] [--script FILE] [--autoplay] [--play-campaign] [--screenshot FILE.png]
//          [--dump FILE|-]
//          [--log FILE|-] [--width W --height H] [--fullscreen] [--record FILE | --replay FILE]
//          [--render-scale auto|0.5..1] [--help]
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sniper {

struct Options {
  bool headless = false;
  // Headless sound is only kept in time (nobody hears it); a test that listens to a run asks for the loopback mix.
  // Not a command-line flag.
  bool mixHeadlessSound = false;
  std::string contentDir;  // empty: the content the program was built with
  std::string prefsFile;   // empty: the player's data folder
  std::string scene;       // empty: the start-up splash; a name or a build index
  std::optional<double> seconds;
  std::optional<long> frames;
  float dt = 1.0f / 60.0f;
  bool dtGiven = false;
  unsigned long long seed = 12345;
  std::string scriptFile;
  bool autoplay = false;
  bool playCampaign = false;  // the bot plays the campaign, menus included (campaign_pilot.hpp)
  std::string screenshotFile;
  std::string dumpFile;  // "-" for stdout
  std::string logFile;   // "-" for stdout
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;  // --width and --height were given: they win over the saved window size
  bool fullscreen = false;
  std::string recordFile;   // replay file to write (replay.hpp)
  std::string replayFile;   // replay file to play back
  std::string renderScale;  // "auto" or 0.5..1, saved for later runs; empty: the saved choice (auto when none)
  bool help = false;
};

struct OptionsError {
  std::string message;
};

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace sniper
