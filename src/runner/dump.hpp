// The --dump document: one JSON object with the active scene, the clocks, every saved key, every registered
// class-wide field ("Class.field": value; references as the object's name or null), the game's console lines, the
// screens showing at the end ("screens") and every screen that showed at some frame of the run ("screensSeen", in
// the order they first showed).
//
// Screens are named as the player sees them: "briefing" (the objective panel), "hud" (the in-play HUD), "pause",
// "complete" (the level-complete panel), "failure" (the level-failed panel) with the notice on top of its reasons
// as "failure: <notice>" (for example "failure: Health Empty"), "blood" (the overlay of a spent health),
// "bullet camera" (the view riding the decisive bullet) and "tap to start" (a first-play gate waiting for its tap);
// in the campaign menu "main menu", "level select", "settings", "quit", "campaign complete" (the panel that says the
// campaign is finished) and "loading".
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sniper {

class World;

// The screens showing now, in the fixed order above.
std::vector<std::string> shownScreens(World& world);

// Keeps every screen that showed at one of the frames it was told about.
class ScreenWatch {
 public:
  void sample(World& world);
  const std::vector<std::string>& seen() const { return seen_; }

 private:
  std::vector<std::string> seen_;
};

// `watch`, when given, adds the screens seen during the run.
nlohmann::json makeDump(World& world, const ScreenWatch* watch = nullptr);

}  // namespace sniper
