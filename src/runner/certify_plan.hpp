// What `sniper certify` plays: every level run the game ships (the twenty campaign levels of the level table and the
// six missions of the mission table), the saved state a player would have when starting each one, and the cases
// each run is proven with, read from a data file beside the scenes (content/certify.json):
//
//   {"format": 1,
//    "runs": {
//      "campaign-1": {
//        "cases": [
//          {"case": "win", "outcome": "win", "seconds": 24, "autoplay": true},
//          {"case": "civilian hit", "outcome": "fail", "seconds": 16,
//           "script": ["8 aim \"Civilian Walker\"", "9 call Player FPSInputController ShootbtnClick"],
//           "expect": {"statics": {"Hit_Body.civiliankillsound": true}}}],
//        "sheet": {"seconds": 11, "script": ["10 aim Frank"]}}}}
//
// A case: "case" (its name), "outcome" ("win" or "fail"), "seconds" of run time, optional "autoplay" (the bot
// plays from the start), "script" (lines of the automation script), "seed", "prefs" (saved keys to add to the
// run's start state, a whole number or a number each) and "expect" (more checks on the dump at the end: "prefs"
// and "statics" map names to values, null meaning absent; "log" lists lines that must appear). The outcome brings
// its own checks (see certify.hpp). "sheet" is the moment of the run shown on the contact sheet.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sniper {

class KeyValueStore;

enum class CaseOutcome { Win, Fail };

struct CertifyCase {
  std::string name;
  CaseOutcome outcome = CaseOutcome::Win;
  double seconds = 30;
  bool autoplay = false;
  unsigned long long seed = 12345;
  std::vector<std::string> script;
  nlohmann::json prefs = nlohmann::json::object();   // saved keys added to the start state
  nlohmann::json expect = nlohmann::json::object();  // {"prefs": {...}, "statics": {...}, "log": [...]}
};

struct SheetShot {
  double seconds = 10;
  bool autoplay = false;
  std::vector<std::string> script;
};

struct CertifyRun {
  std::string id;     // "campaign-<n>" or "mission-<n>"
  std::string label;  // "campaign level 1", "mission 2"
  bool mission = false;
  int number = 0;     // the campaign level or mission number
  std::string scene;  // the level scene it plays
  std::vector<CertifyCase> cases;
  std::optional<SheetShot> sheet;
};

class CertifyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every level run of the game's tables, campaign levels first, with no cases yet.
std::vector<CertifyRun> levelRuns();

// Reads the cases file into `runs`. Throws CertifyError "[<file>] '<where>': <what>" for a bad file, a run the
// tables do not have, or a bad case.
void loadCertifyCases(const std::string& fileLabel, const std::string& text, std::vector<CertifyRun>& runs);

// The saved state a player has when starting the run from the menu: a campaign level after completing every level
// before it in order (rewards, mission locks, progress, and the rifles the earnings bought, cheapest first); a
// mission at the earliest point of the campaign at which it opens. The case's own "prefs" come on top.
void storeStartState(const CertifyRun& run, const CertifyCase* c, KeyValueStore& store);

// Selects runs by id ("campaign-3", "mission-2") or by the scene they play ("Level2"); every run when `ids` is
// empty. Throws CertifyError naming an id that matches nothing.
std::vector<CertifyRun> selectRuns(const std::vector<CertifyRun>& runs, const std::vector<std::string>& ids);

}  // namespace sniper
