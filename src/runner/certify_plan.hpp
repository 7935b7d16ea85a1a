// What `sniper certify` plays: every level run the game ships (the twenty campaign levels of the level table and the
// six missions of the mission table), the saved state a player would have when starting each one, and the cases
// each run is proven with, read from a data file beside the scenes (content/certify.json):
//
//   {"format": 1,
//    "runs": {
//      "campaign-1": {
//        "win": {"prefs": {"coins": 500, "totalcash": 1000, "Level3Lock": 1, "NewLevels": 2, "RedCircle": 1},
//                "statics": {"UserInterface.level2complete": true}},
//        "cases": [
//          {"case": "win", "outcome": "win", "seconds": 24, "autoplay": true},
//          {"case": "civilian hit", "outcome": "fail", "seconds": 16,
//           "script": ["8 aim \"Civilian Walker\"", "9 call Player FPSInputController ShootbtnClick"],
//           "expect": {"screens": ["hud", "failure", "failure: Civilian Killed"]}}],
//        "sheet": {"seconds": 11, "script": ["10 aim Frank"]}},
//      "mission-2": {"casesOf": "campaign-1", "win": {...}},
//      "campaign": {"seconds": 1500, "after": [{"coins": 500, "totalcash": 1000, "NewLevels": 2, "RedCircle": 1,
//                                               "Level3Lock": 1}, ... one row a level, 20 in all]}}}
//
// "win" is what a won case leaves, written out: saved keys (null meaning absent) and class-wide fields; a case that
// fails or is still in play leaves each of them as the run started. "casesOf" plays another run's cases (and sheet)
// on this run's start state and judging.
//
// A case: "case" (its name), "outcome" ("win", "fail" or "playing": at the end neither flag set, nothing paid),
// "seconds" of run time, optional "autoplay" (the bot plays from the start), "script" (lines of the automation
// script, checked when the file is read), "seed", "prefs" (saved keys to add to the run's start state, a 32-bit whole
// number or a float each) and "expect" (more checks on the dump at the end: "prefs" and "statics" map names to
// values, null meaning absent; "log" lists lines that must appear; "screens" is every screen showing at the end,
// "seen" screens that must have shown during the run, "unseen" screens that must not have). The outcome brings its
// own checks (see certify.hpp). "sheet" is the moment of the run shown on the contact sheet.
//
// "campaign" is the run of the whole campaign from a fresh install, through the menus (the pilot of
// --play-campaign), for at most "seconds" of run time. Row n of "after" (from 1) is what the store holds once campaign
// level n is first completed: the saved keys as they then stand, written out by hand from the level table's rewards.
// A row's keys stay as a later row leaves them; a key first written by a later row is still absent.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sniper {

class KeyValueStore;

enum class CaseOutcome { Win, Fail, Playing };

struct CertifyCase {
  std::string name;
  CaseOutcome outcome = CaseOutcome::Win;
  double seconds = 30;
  bool autoplay = false;
  unsigned long long seed = 12345;
  std::vector<std::string> script;
  nlohmann::json prefs = nlohmann::json::object();   // saved keys added to the start state
  nlohmann::json expect = nlohmann::json::object();  // {"prefs", "statics", "log", "screens", "seen", "unseen"}
};

struct SheetShot {
  double seconds = 10;
  bool autoplay = false;
  std::vector<std::string> script;
};

struct CertifyRun {
  std::string id;     // "campaign-<n>", "mission-<n>" or "campaign"
  std::string label;  // "campaign level 1", "mission 2"
  bool mission = false;
  int number = 0;     // the campaign level or mission number
  std::string scene;  // the level scene it plays
  std::vector<CertifyCase> cases;
  std::optional<SheetShot> sheet;
  std::string casesOf;  // the run whose cases and sheet this one plays, if any
  // What a win leaves: {"prefs": {key: value or null}, "statics": {name: value}}.
  nlohmann::json win = {{"prefs", nlohmann::json::object()}, {"statics", nlohmann::json::object()}};
  // The whole campaign from a fresh install: its seconds and its rows, one a level (empty: no entry in the file).
  bool wholeCampaign = false;
  double campaignSeconds = 0;
  std::vector<nlohmann::json> after;
};

// The id of the run of the whole campaign.
inline constexpr const char* kWholeCampaignRun = "campaign";

class CertifyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every level run of the game's tables, campaign levels first, then the missions and the whole campaign, with no
// cases yet.
std::vector<CertifyRun> levelRuns();

// The saved keys the whole campaign's store must hold once its first `completed` levels are won, from the run's
// rows: every key of the rows up to that level as the last of them leaves it, every key first written by a later
// row null (absent). Nothing at all before the first level.
nlohmann::json campaignStateAfter(const CertifyRun& run, int completed);

// Reads the cases file into `runs`, each "casesOf" resolved. Throws CertifyError "[<file>] '<where>': <what>" (or
// "[<file>:<line>] ..." where the line is known) for a bad file, a run the tables do not have, or a bad case, a
// script line that is not well-formed among them. With `sceneOf` (a `load` argument to the scene it names, or empty),
// a script line must load a scene of the content.
void loadCertifyCases(const std::string& fileLabel, const std::string& text, std::vector<CertifyRun>& runs,
                      const std::function<std::string(const std::string&)>& sceneOf = {});

// The saved state a player has when starting the run from the menu: a campaign level after completing every level
// before it in order (rewards, mission locks, progress, and the rifles the earnings bought, cheapest first); a
// mission at the earliest point of the campaign at which it opens; the whole campaign, nothing (a fresh install).
// The case's own "prefs" come on top.
void storeStartState(const CertifyRun& run, const CertifyCase* c, KeyValueStore& store);

// Selects runs by id ("campaign-3", "mission-2") or by the scene they play ("Level2"); every run when `ids` is
// empty. Throws CertifyError naming an id that matches nothing.
std::vector<CertifyRun> selectRuns(const std::vector<CertifyRun>& runs, const std::vector<std::string>& ids);

}  // namespace sniper
