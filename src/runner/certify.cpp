// Runs the certification cases of certify_plan.hpp through the real program and judges their dumps.
//
// Sections: temporary folders and stores · what a case must show · running a case · placeholders · the whole
// campaign · printing and the report · the command line.
#include "runner/certify.hpp"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "game/hud/user_interface.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/store/prefs.hpp"
#include "runner/certify_plan.hpp"
#include "runner/contact_sheet.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Temporary folders and stores -----------------------------------------------------------------------------------

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "sniper-certify-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern is the real path
    // afterwards. On failure path_ stays empty, which is what runCertify tests before it runs
    // anything.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // The error-code overload keeps a file that cannot be removed from throwing out of the
    // destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would delete the folder when it ended, while the other object still pointed into it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Everything but ASCII-style letters and digits turns into '-', so a name cannot add a folder
// level: "a/b" becomes "a-b". The cast matters because isalnum is undefined for a negative char.
std::string folderName(const std::string& s) {
  std::string out;
  for (char c : s) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  return out;
}

// Writes the start state into a fresh saved-settings file, as the game itself would have written it.
bool writeStore(const KeyValueStore& state, const fs::path& file) {
  auto prefs = Prefs::open(file);
  for (const auto& [key, v] : state.entries()) {
    if (const auto* i = std::get_if<std::int32_t>(&v))
      prefs->setInt(key, *i);
    else
      prefs->setFloat(key, std::get<float>(v));
  }
  // Prefs::open never fails outright; a store that fell back to memory shows itself by an empty
  // path. The store is closed as prefs goes out of scope, before the run opens the same file.
  return !prefs->path().empty();
}

// Looks through the entries rather than calling getInt, which reads an absent key as 0. Here an
// absent key gives null, and sameValue takes a wanted null as "must be absent".
json storedValue(const KeyValueStore& s, std::string_view key) {
  for (const auto& [k, v] : s.entries()) {
    if (k != key) continue;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    return std::get<float>(v);
  }
  return nullptr;
}

// What a case must show ------------------------------------------------------------------------------------------

struct Expected {
  json prefs = json::object();
  json statics = json::object();
  std::vector<std::string> log;
  // Unset asks nothing about the full set of screens; an empty list demands that none is showing.
  std::optional<std::vector<std::string>> screens;  // every screen showing at the end, when the case says
  std::vector<std::string> showing, hidden;         // screens that must (not) show at the end
  std::vector<std::string> seen, unseen;            // screens that must (not) have shown during the run
};

const char* outcomeName(CaseOutcome o) {
  return o == CaseOutcome::Win ? "win" : o == CaseOutcome::Fail ? "fail" : "playing";
}

std::vector<std::string> strings(const json& list) {
  std::vector<std::string> out;
  for (const auto& l : list) out.push_back(l.get<std::string>());
  return out;
}

// What the dump must show: the outcome's flags and panels; the run's written-down win, or for a failure or a level
// still in play every key and flag of that win as the run started; every other saved key of the start state as it
// started; then the case's own entries.
Expected expectedDump(const CertifyRun& run, const CertifyCase& c, const KeyValueStore& start) {
  // Later layers overwrite earlier ones, so the order is the rule: start state, then the run's
  // win, then the case's own entries. A case can therefore correct anything derived before it.
  Expected e;
  const bool win = c.outcome == CaseOutcome::Win;
  e.statics["UserInterface.levelCompBool"] = win;
  e.statics["UserInterface.levelFailBool"] = c.outcome == CaseOutcome::Fail;
  for (const auto& [key, v] : start.entries()) e.prefs[key] = storedValue(start, key);
  // Without a win, each key the win would write is pinned to its start value. If the start state
  // lacks the key, that value is null, so a reward written after a failure shows up as a problem
  // even for a key that was never there.
  for (const auto& [key, v] : run.win["prefs"].items()) e.prefs[key] = win ? v : storedValue(start, key);
  // Without a win, only flags that a win sets to true can be turned round to false. The win's
  // other statics are left unchecked then, unless the case names them.
  for (const auto& [name, v] : run.win["statics"].items()) {
    if (win)
      e.statics[name] = v;
    else if (v == true)
      e.statics[name] = false;
  }
  switch (c.outcome) {
    case CaseOutcome::Win:
      e.showing = {"complete"};
      e.hidden = {"failure"};
      break;
    case CaseOutcome::Fail:
      e.showing = {"failure"};
      e.hidden = {"complete"};
      break;
    case CaseOutcome::Playing: e.hidden = {"complete", "failure", "pause"}; break;
  }

  for (const char* section : {"prefs", "statics"}) {
    if (!c.expect.contains(section)) continue;
    // The first letter tells the two sections apart. A null given by the case replaces the derived
    // value and demands that the key be absent.
    for (const auto& [k, v] : c.expect[section].items()) (section[0] == 'p' ? e.prefs : e.statics)[k] = v;
  }
  if (c.expect.contains("log")) e.log = strings(c.expect["log"]);
  if (c.expect.contains("screens")) e.screens = strings(c.expect["screens"]);
  if (c.expect.contains("seen")) e.seen = strings(c.expect["seen"]);
  if (c.expect.contains("unseen")) e.unseen = strings(c.expect["unseen"]);
  return e;
}

std::string shown(const json& v) { return v.is_null() ? "absent" : v.dump(); }

// A saved 0.1f comes back as about 0.10000000149 when read as a double, so numbers are compared
// with some slack: 0.0001 up to a size of 1, and in proportion above it. Other types must match
// exactly, so true does not match 1.
bool sameValue(const json& got, const json& want) {
  if (want.is_null()) return got.is_null();
  if (want.is_number() && got.is_number()) {
    const double a = got.get<double>(), b = want.get<double>();
    return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
  }
  return got == want;
}

std::string listed(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

bool has(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

// Adds every mismatch to `problems` instead of returning at the first, so one run shows all that
// differs. Entries already in the list are kept.
void judge(const json& dump, const Expected& e, const std::string& scene, std::vector<std::string>& problems) {
  if (dump.value("scene", std::string()) != scene) {
    problems.push_back("the run ended in scene '" + dump.value("scene", std::string()) + "', not " + scene);
  }
  // However a level ends, the game is back at normal speed: a bullet-time or slow-motion step left behind is a fault.
  const double timeScale =
      dump.contains("timeScale") && dump["timeScale"].is_number() ? dump["timeScale"].get<double>() : -1;
  // A dump without a numeric timeScale counts as -1, which is 2 away from 1 and so is reported
  // rather than passed over.
  if (std::abs(timeScale - 1) > 1e-6) {
    std::ostringstream t;
    t << "the run ended at time scale " << timeScale << ", not 1";
    problems.push_back(t.str());
  }
  for (const char* section : {"prefs", "statics"}) {
    const json& want = section[0] == 'p' ? e.prefs : e.statics;
    const json& have = dump.contains(section) ? dump[section] : json::object();
    // Only wanted keys are compared. A key the dump holds beyond these is no problem, so a case
    // that cares about one must name it, with null if it has to be absent.
    for (const auto& [k, v] : want.items()) {
      // On a const json, operator[] with an absent key is undefined, so contains has to be asked
      // first. The default json is null, which shown() prints as "absent".
      const json got = have.contains(k) ? have[k] : json();
      if (!sameValue(got, v))
        problems.push_back(std::string(section) + " " + k + " is " + shown(got) + ", expected " + shown(v));
    }
  }
  const json log = dump.contains("log") ? dump["log"] : json::array();
  for (const std::string& line : e.log) {
    // The wanted line must equal a whole log entry; a part of one does not count.
    if (std::find(log.begin(), log.end(), line) == log.end()) problems.push_back("no log line \"" + line + "\"");
  }
  const std::vector<std::string> screens =
      dump.contains("screens") && dump["screens"].is_array() ? strings(dump["screens"]) : std::vector<std::string>();
  const std::vector<std::string> seen = dump.contains("screensSeen") && dump["screensSeen"].is_array()
                                            ? strings(dump["screensSeen"])
                                            : std::vector<std::string>();
  for (const std::string& s : e.showing) {
    if (!has(screens, s)) problems.push_back("the " + s + " screen is not showing (showing: " + listed(screens) + ")");
  }
  for (const std::string& s : e.hidden) {
    if (has(screens, s)) problems.push_back("the " + s + " screen is showing");
  }
  if (e.screens) {
    // Sorted copies make the order of the names irrelevant, though a name listed twice must still
    // show twice. The message prints the lists in their own order.
    std::vector<std::string> want = *e.screens, got = screens;
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    if (want != got) problems.push_back("screens showing: " + listed(screens) + "; expected " + listed(*e.screens));
  }
  // These two checks use the screens seen over the whole run, so they catch one that came and went
  // before the final state was dumped.
  for (const std::string& s : e.seen) {
    if (!has(seen, s)) problems.push_back("the " + s + " screen never showed (seen: " + listed(seen) + ")");
  }
  for (const std::string& s : e.unseen) {
    if (has(seen, s)) problems.push_back("the " + s + " screen showed during the run");
  }
}

// Running a case -------------------------------------------------------------------------------------------------

struct CaseResult {
  std::string name;
  CaseOutcome outcome = CaseOutcome::Win;
  std::string status;  // "pass" or "fail"
  double seconds = 0;
  std::vector<std::string> problems;
  // At most the last eight log entries, as JSON text; empty when there was no dump or it held no
  // log.
  std::vector<std::string> logTail;
  std::vector<std::string> diagnostics;  // the engine's, kept for a failed case
};

struct RunResult {
  // Points into the vector of runs that runCertify owns. That vector must not grow, shrink or be
  // reordered until the summary and the report are written.
  const CertifyRun* run = nullptr;
  std::string status;  // "pass", "fail" or "placeholder"
  // A reason that belongs to the run as a whole, such as a missing kind of case or a level not
  // built. It stays empty when the problems of the cases say it all.
  std::string note;
  double seconds = 0;
  std::vector<CaseResult> cases;
};

// Runs the program once as a case of `run` would be run. Diagnostics land in `diags`.
struct PlayOutcome {
  int exitCode = 0;
  std::string errors;
  std::vector<std::string> diags;
  // Null when the run wrote no dump or one that does not parse, so callers test is_object() before
  // they judge it.
  json dump;
};

PlayOutcome play(const CertifyRun& run, const std::string& contentDir, const fs::path& folder,
                 const KeyValueStore& start, double seconds, bool autoplay, unsigned long long seed,
                 const std::vector<std::string>& script, const std::string& screenshot) {
  PlayOutcome p;
  std::error_code ec;
  // This also removes an old dump.json: if the new run wrote none, a leftover would otherwise be
  // read as its result.
  fs::remove_all(folder, ec);  // a fresh store every time
  fs::create_directories(folder, ec);
  Options o;
  o.headless = true;
  o.contentDir = contentDir;
  o.scene = run.scene;
  o.seconds = seconds;
  o.seed = seed;
  o.autoplay = autoplay;
  o.playCampaign = run.wholeCampaign;
  o.prefsFile = (folder / "prefs.sqlite").string();
  o.dumpFile = (folder / "dump.json").string();
  o.logFile = (folder / "log.txt").string();
  o.screenshotFile = screenshot;
  if (screenshot.size()) {
    o.width = kSheetRenderWidth;
    o.height = kSheetRenderHeight;
  }
  // Nothing is run without its start state. The early return leaves the dump null, so the case
  // reports both this error and the absent dump.
  if (!writeStore(start, o.prefsFile)) {
    p.exitCode = kExitBadInput;
    p.errors = "cannot write the run's saved settings in " + folder.string();
    return p;
  }
  if (!script.empty()) {
    o.scriptFile = (folder / "script.txt").string();
    // The stream closes at the end of this block, so the whole script is in the file before
    // runSniper starts.
    std::ofstream s(o.scriptFile);
    for (const auto& line : script) s << line << '\n';
  }
  std::ostringstream err;
  {
    // The sink lives only as long as this block, so it collects what the run says and nothing from
    // writing the start state before it or reading the dump after it.
    ScopedDiagSink sink([&](std::string_view tag, std::string_view message) {
      p.diags.push_back(std::string(tag) + ": " + std::string(message));
    });
    // Statics last as long as the process, and all cases share one process, so values of an
    // earlier case would leak into this one. The mission flag is set after the reset because a
    // reset that followed could undo it.
    Registry::get().resetStatics();
    // A mission is started from the mission menu's play button, which marks the run as a mission.
    UserInterface::missionRun = run.mission;
    p.exitCode = runSniper(o, err);
  }
  p.errors = err.str();
  std::ifstream in(o.dumpFile);
  if (in) {
    try {
      // The assignment happens only when parsing succeeds. A dump cut off halfway therefore leaves
      // p.dump null and is reported as no dump at all.
      p.dump = json::parse(in);
    } catch (const json::parse_error&) {
    }
  }
  Registry::get().resetStatics();
  return p;
}

// What the program itself did wrong: its exit code, any engine diagnostic, anything it printed as an error.
void programProblems(const PlayOutcome& p, CaseResult& r) {
  if (p.exitCode != kExitOk) {
    // Only the first line of the error text goes into this problem. With no newline, find gives
    // npos and substr keeps the whole text.
    std::string why = p.errors.substr(0, p.errors.find('\n'));
    r.problems.push_back("the run ended with exit code " + std::to_string(p.exitCode) +
                         (why.empty() ? "" : ": " + why));
  }
  // Every engine diagnostic is a problem of the case: a warning printed every frame is as wrong as a missing
  // object. The one exception is the line a headless run writes where a phone would vibrate on a kill.
  for (const std::string& d : p.diags) {
    // A warning repeated on each frame is listed once among the problems, while r.diagnostics
    // below keeps every repeat.
    if (d != "APP: vibrate" && !has(r.problems, d)) r.problems.push_back(d);
  }
  // After a failed exit the first error line is already in the list. After a good exit nothing
  // should have been printed, so each non-empty line is a problem of its own.
  if (p.exitCode == kExitOk) {
    std::istringstream lines(p.errors);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty()) r.problems.push_back(line);
    }
  }
  r.diagnostics = p.diags;
}

CaseResult runCase(const CertifyRun& run, const CertifyCase& c, const std::string& contentDir, const fs::path& folder) {
  CaseResult r;
  r.name = c.name;
  r.outcome = c.outcome;
  const auto t0 = std::chrono::steady_clock::now();
  MemoryStore start;
  // The same start state is written to disk by play and handed to expectedDump, so "unchanged" is
  // measured against exactly what the run began with.
  storeStartState(run, &c, start);
  const PlayOutcome p = play(run, contentDir, folder, start, c.seconds, c.autoplay, c.seed, c.script, "");
  programProblems(p, r);
  if (p.dump.is_object()) {
    judge(p.dump, expectedDump(run, c, start), run.scene, r.problems);
    if (p.dump.contains("log") && p.dump["log"].is_array()) {
      const auto& log = p.dump["log"];
      // Picks the last eight entries: with 20 the loop starts at 12. With 5 it must start at 0 by
      // the explicit test, because 5 - 8 in an unsigned type wraps to a huge number.
      for (size_t i = log.size() > 8 ? log.size() - 8 : 0; i < log.size(); ++i) r.logTail.push_back(log[i].dump());
    }
  } else {
    r.problems.push_back("the run wrote no dump");
  }
  // The status follows from the problems alone, so any new check only has to add a line to the
  // list to fail the case.
  r.status = r.problems.empty() ? "pass" : "fail";
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return r;
}

// What every playable run must prove besides its failures: a win in each fire mode, and that the level is still in
// play at a human pace. Empty when it has them all, else what it lacks.
std::string missingCases(const CertifyRun& run) {
  // Looks at the case's own prefs only. A case that does not name the key counts as auto-fire,
  // even if the run's start state sets the mode elsewhere.
  auto manual = [](const CertifyCase& c) {
    return c.prefs.contains(std::string(saved::kFireModeDefault)) &&
           c.prefs[std::string(saved::kFireModeDefault)] == saved::kManualFireMode;
  };
  auto any = [&](auto pred) { return std::any_of(run.cases.begin(), run.cases.end(), pred); };
  std::vector<std::string> lacks;
  if (!any([&](const CertifyCase& c) { return c.outcome == CaseOutcome::Win && !manual(c); })) {
    lacks.push_back("an auto-fire win");
  }
  if (!any([&](const CertifyCase& c) { return c.outcome == CaseOutcome::Win && manual(c); })) {
    lacks.push_back("a manual-fire win (\"prefs\": {\"FireModeDefault\": 1})");
  }
  if (!any([](const CertifyCase& c) { return c.outcome == CaseOutcome::Playing; })) {
    lacks.push_back("a case still in play (\"outcome\": \"playing\")");
  }
  // A run with just an auto-fire win gets "lacks a manual-fire win (...), a case still in play
  // (...)". The text becomes the run's note, and a non-empty note fails the run.
  return lacks.empty() ? "" : "lacks " + listed(lacks);
}

// Placeholders ---------------------------------------------------------------------------------------------------

// Whether the scene has its level controller; an error text when it does not load at all.
bool hasLevelController(const std::string& contentDir, const std::string& scene, std::string& error) {
  // This load is only a probe, so its diagnostics are swallowed; they would not belong to any
  // case.
  ScopedDiagSink quiet([](std::string_view, std::string_view) {});
  ContentLibrary content(contentDir);
  World world;
  bool found = false;
  try {
    content.loadScene(world, scene);
    for (GameObject* o : world.sceneObjects()) found = found || o->getComponent<UserInterface>() != nullptr;
  } catch (const ContentError& e) {
    // A scene that fails to load also returns false. Callers must look at `error` first, or a
    // broken scene would pass for a level not built yet.
    error = e.what();
  }
  // Loading may have touched statics, and the next probe or case must not see them.
  Registry::get().resetStatics();
  return found;
}

// The whole campaign ---------------------------------------------------------------------------------------------

// The first campaign level, in the campaign's order, whose scene has no level controller yet (one past the last when
// every one has); a scene that does not load at all is named in `error`.
int firstLevelNotBuilt(const std::string& contentDir, std::string& error) {
  // Levels count from 1, and the search ends at the first gap. Later levels are not loaded, even
  // if they are built, because the campaign cannot get past the gap.
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    const std::string scene(campaignLevel(n)->sceneName);
    std::string loadError;
    const bool real = hasLevelController(contentDir, scene, loadError);
    if (!loadError.empty()) {
      error = "campaign level " + std::to_string(n) + "'s scene does not load: " + loadError;
      return n;
    }
    if (!real) return n;
  }
  return kCampaignLevelCount + 1;
}

// Plays the campaign from a fresh install through the menus, the bot at the rifle and the pilot at the buttons, and
// judges where it ends: on the campaign-complete panel once every level is won, or at the first level not built yet
// (a placeholder, then, when all before it were won), with the store as the cases file's rows say and no level lost.
RunResult runWholeCampaign(const CertifyRun& run, const std::string& contentDir, const fs::path& folder) {
  RunResult rr;
  rr.run = &run;
  std::string loadError;
  // Found before playing, because everything expected below is derived from it. If level 4 is the
  // first not built, the run must win 1 to 3 and end in the scene of level 4.
  const int stopAt = firstLevelNotBuilt(contentDir, loadError);
  if (!loadError.empty()) {
    rr.status = "fail";
    rr.note = loadError;
    return rr;
  }
  // Without these rows there is nothing to compare the store with, so the run fails before the
  // long play starts.
  if (run.after.empty()) {
    rr.status = "fail";
    rr.note = "no \"campaign\" entry in the cases file";
    return rr;
  }
  CaseResult r;
  r.name = "from a fresh install";
  const auto t0 = std::chrono::steady_clock::now();
  const MemoryStore fresh;
  const PlayOutcome p = play(run, contentDir, folder, fresh, run.campaignSeconds, true, 12345, {}, "");
  programProblems(p, r);
  const bool complete = stopAt > kCampaignLevelCount;
  if (p.dump.is_object()) {
    Expected e;
    // The store must stand as it does after the last level won: after level 3 when stopAt is 4,
    // and as before any win when stopAt is 1.
    e.prefs = campaignStateAfter(run, stopAt - 1);
    if (complete) e.showing = {"campaign complete"};
    e.unseen = {"failure"};
    judge(p.dump, e, complete ? kMenuScene : std::string(campaignLevel(stopAt)->sceneName), r.problems);
    const json pilot = p.dump.value("campaign", json::object());
    // The levels must match in number and order: for stopAt 4 exactly [1,2,3], so a level skipped,
    // repeated or played out of turn is caught.
    json won = json::array();
    for (int n = 1; n < stopAt; ++n) won.push_back(n);
    if (pilot.value("completed", json::array()) != won) {
      r.problems.push_back("levels completed in turn: " + pilot.value("completed", json::array()).dump() +
                           ", expected " + won.dump());
    }
    // Each level's reward paid once, and the campaign moved on by one, as each complete panel showed.
    const json after = pilot.value("after", json::array());
    // Entry 0 is the store after level 1, hence the + 1. The bound keeps to the levels expected to
    // be won; a list of the wrong length already shows in the comparison of completed levels.
    // Checking each step finds a wrong payment at the level where it happened, not just in the
    // final sum.
    for (size_t i = 0; i < after.size() && static_cast<int>(i) + 1 < stopAt; ++i) {
      const json state = campaignStateAfter(run, static_cast<int>(i) + 1);
      for (const auto& [key, want] : state.items()) {
        const json got = after[i].contains(key) ? after[i][key] : json();
        if (!sameValue(got, want)) {
          r.problems.push_back("after campaign level " + std::to_string(i + 1) + ": prefs " + key + " is " +
                               shown(got) + ", expected " + shown(want));
        }
      }
    }
    const std::string stopped = pilot.value("stopped", std::string());
    const std::string expected =
        complete ? "the campaign is complete" : "campaign level " + std::to_string(stopAt) + " is not built yet";
    // The pilot's report leaves "stopped" out while it is still playing, so an empty text here
    // means the time ran out rather than that the pilot gave up.
    if (stopped != expected) {
      r.problems.push_back(stopped.empty() ? "the run ran out of time in " + p.dump.value("scene", std::string())
                                           : "it stopped because " + stopped + ", not because " + expected);
    }
  } else {
    r.problems.push_back("the run wrote no dump");
  }
  r.status = r.problems.empty() ? "pass" : "fail";
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  rr.cases.push_back(std::move(r));
  // r has been moved from, so the status is read from the stored copy. A failure is tested first:
  // a campaign that ends at a level not built is a placeholder only if everything before it was
  // right.
  if (rr.cases.back().status == "fail") {
    rr.status = "fail";
  } else if (!complete) {
    rr.status = "placeholder";
    // For stopAt 4 this reads "levels 1..3 won through the menus; campaign level 4 is not built
    // yet"; for stopAt 1 only the second half is printed.
    rr.note = (stopAt > 1 ? "levels 1.." + std::to_string(stopAt - 1) + " won through the menus; " : "") +
              std::string("campaign level ") + std::to_string(stopAt) + " is not built yet";
  } else {
    rr.status = "pass";
  }
  return rr;
}

// Printing and the report ----------------------------------------------------------------------------------------

std::string padded(std::string s, size_t width) {
  // Longer text is kept whole, not cut, and then nothing separates it from the next column. That
  // is why case names are passed with a space already added.
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string secondsText(double s) {
  std::ostringstream o;
  o << std::fixed << std::setprecision(1) << s << " s";
  return o.str();
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void printSummary(const std::vector<RunResult>& results, double total, std::ostream& out) {
  out << "\n"
      << padded("run", 13) << padded("scene", 10) << padded("cases", 7) << padded("failed", 8) << padded("result", 13)
      << "time\n";
  int pass = 0, fail = 0, placeholder = 0, cases = 0, failedCases = 0;
  for (const RunResult& r : results) {
    const int failed = static_cast<int>(
        std::count_if(r.cases.begin(), r.cases.end(), [](const CaseResult& c) { return c.status == "fail"; }));
    cases += static_cast<int>(r.cases.size());
    failedCases += failed;
    (r.status == "pass" ? pass : r.status == "fail" ? fail : placeholder) += 1;
    // A placeholder's row shows dashes, yet a campaign that stopped at a level not built does hold
    // one played case, and that case is still counted in the totals below.
    const bool none = r.status == "placeholder";
    out << padded(r.run->id, 13) << padded(r.run->scene, 10) << padded(none ? "-" : std::to_string(r.cases.size()), 7)
        << padded(none ? "-" : std::to_string(failed), 8) << padded(r.status, 13) << secondsText(r.seconds) << "\n";
  }
  out << "\n"
      << results.size() << " runs: " << pass << " passed, " << fail << " failed, " << placeholder << " placeholders; "
      << cases << " cases, " << failedCases << " failed; " << secondsText(total) << "\n";
}

json reportJson(const std::vector<RunResult>& results, double total) {
  json runs = json::array();
  int counts[3] = {0, 0, 0};
  for (const RunResult& r : results) {
    json cases = json::array();
    for (const CaseResult& c : r.cases) {
      json cj = {{"case", c.name},
                 {"outcome", outcomeName(c.outcome)},
                 {"status", c.status},
                 {"seconds", c.seconds},
                 {"problems", c.problems}};
      // Only a failed case carries its log and diagnostics, so a reader of the report must not
      // expect these keys on one that passed.
      if (c.status == "fail") {
        cj["logTail"] = c.logTail;
        cj["diagnostics"] = c.diagnostics;
      }
      cases.push_back(std::move(cj));
    }
    json rj = {{"run", r.run->id},   {"label", r.run->label}, {"scene", r.run->scene},
               {"status", r.status}, {"seconds", r.seconds},  {"cases", std::move(cases)}};
    if (!r.note.empty()) rj["note"] = r.note;
    runs.push_back(std::move(rj));
    // The slots are passed, failed and placeholders, in the order the summary below reads them.
    // Any status other than "pass" or "fail" lands in the third.
    counts[r.status == "pass" ? 0 : r.status == "fail" ? 1 : 2] += 1;
  }
  return {{"format", 1},
          {"runs", std::move(runs)},
          {"summary", {{"passed", counts[0]}, {"failed", counts[1]}, {"placeholders", counts[2]}, {"seconds", total}}}};
}

}  // namespace

// Arguments and cases are checked in full before anything is played, so bad input costs no run.
// Then each run is played and printed in turn, and the summary, the report and the contact sheet
// are made from the collected results.
int runCertify(const CertifyOptions& options, std::ostream& out, std::ostream& err) {
  Registry::get().types();
  const std::string contentDir = options.contentDir.empty() ? defaultContentDir() : options.contentDir;
  std::error_code ec;
  // With an error code, a path that is missing or cannot be read gives false instead of throwing.
  if (!fs::is_directory(fs::path(contentDir) / "scenes", ec)) {
    err << "sniper certify: --content: no scenes in '" << contentDir << "'\n";
    return kExitBadInput;
  }
  const fs::path casesFile =
      options.casesFile.empty() ? fs::path(contentDir) / "certify.json" : fs::path(options.casesFile);
  std::vector<CertifyRun> runs = levelRuns();
  try {
    const ContentLibrary content(contentDir);
    loadCertifyCases(casesFile.filename().string(), readContentFile(casesFile), runs,
                     [&](const std::string& arg) { return scriptScene(arg, content); });
    // Selection comes after loading, so the cases file is read against all runs even when only one
    // is named. The runs must not change after this, as results point to them.
    runs = selectRuns(runs, options.runs);
  } catch (const ContentError& e) {
    err << "sniper certify: cannot read the cases: " << e.what() << "\n";
    return kExitBadInput;
  } catch (const CertifyError& e) {
    err << "sniper certify: " << e.what() << "\n";
    return kExitBadInput;
  }
  // Declared outside the loop because the screenshots in it are needed until the contact sheet has
  // been written.
  TempFolder temp;
  if (temp.path().empty()) {
    err << "sniper certify: cannot make a temporary folder\n";
    return kExitBadInput;
  }

  const auto t0 = std::chrono::steady_clock::now();
  std::vector<RunResult> results;
  std::vector<SheetEntry> sheet;
  for (const CertifyRun& run : runs) {
    if (run.wholeCampaign) {
      const auto r0 = std::chrono::steady_clock::now();
      RunResult rr = runWholeCampaign(run, contentDir, temp.path() / folderName(run.id));
      for (const CaseResult& cr : rr.cases) {
        // The single case of an unfinished campaign has status "pass", but is printed as
        // PLACEHOLDER so that it does not look like a finished campaign.
        const std::string status = rr.status == "placeholder" ? "PLACEHOLDER" : upper(cr.status);
        out << padded(status, 13) << padded(run.id, 13) << padded(run.scene, 10) << padded(cr.name + " ", 22)
            << secondsText(cr.seconds);
        for (const std::string& p : cr.problems) out << "\n" << padded("", 13) << "- " << p;
        out << "\n";
      }
      // With no case the run failed before playing, so the note takes the place of the case line.
      // Otherwise a note goes in brackets below the line already printed.
      if (rr.cases.empty()) {
        out << padded(upper(rr.status), 13) << padded(run.id, 13) << padded(run.scene, 10) << rr.note << "\n";
      } else if (!rr.note.empty()) {
        out << padded("", 13) << "(" << rr.note << ")\n";
      }
      out << std::flush;
      rr.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count();
      results.push_back(std::move(rr));
      // Leaves before the sheet code, so the whole campaign gets no picture of its own.
      continue;
    }
    RunResult rr;
    rr.run = &run;
    const auto r0 = std::chrono::steady_clock::now();
    std::string loadError;
    const bool real = hasLevelController(contentDir, run.scene, loadError);
    // Tested before `real`, which is also false when the scene did not load.
    if (!loadError.empty()) {
      rr.status = "fail";
      rr.note = "the scene does not load: " + loadError;
      out << padded("FAIL", 13) << padded(run.id, 13) << padded(run.scene, 10) << rr.note << "\n";
    } else if (!real) {
      rr.status = "placeholder";
      rr.note = "no level controller yet";
      out << padded("PLACEHOLDER", 13) << padded(run.id, 13) << padded(run.scene, 10) << "(" << rr.note << ")\n";
    } else if (run.cases.empty()) {
      // A scene that has gained its level controller stops being a placeholder, and from then on
      // having no cases is a failure, so a newly built level cannot go untested unnoticed.
      rr.status = "fail";
      rr.note = "a playable scene with no cases";
      out << padded("FAIL", 13) << padded(run.id, 13) << padded(run.scene, 10) << rr.note << "\n";
    } else {
      for (size_t i = 0; i < run.cases.size(); ++i) {
        const CertifyCase& c = run.cases[i];
        // The folder is named by position, so two cases with the same name stay apart: the second
        // case of campaign-1 runs in "campaign-1-1".
        CaseResult cr = runCase(run, c, contentDir, temp.path() / folderName(run.id + "-" + std::to_string(i)));
        out << padded(upper(cr.status), 13) << padded(run.id, 13) << padded(run.scene, 10) << padded(c.name + " ", 22)
            << secondsText(cr.seconds);
        for (const std::string& p : cr.problems) out << "\n" << padded("", 13) << "- " << p;
        out << "\n" << std::flush;
        rr.cases.push_back(std::move(cr));
      }
      const bool anyFailed =
          std::any_of(rr.cases.begin(), rr.cases.end(), [](const CaseResult& c) { return c.status == "fail"; });
      // Asked even when every case passed: a run that lacks a required kind of case fails all the
      // same.
      rr.note = missingCases(run);
      if (!rr.note.empty()) {
        out << padded("FAIL", 13) << padded(run.id, 13) << padded(run.scene, 10) << rr.note << "\n";
      }
      rr.status = anyFailed || !rr.note.empty() ? "fail" : "pass";
    }
    // Only a playable scene is photographed, whether or not its cases passed. The shot is a
    // separate play with its own folder, because play empties the folder it is given and the
    // picture must last until the sheet is made.
    if (!options.sheetFile.empty() && real && loadError.empty()) {
      const SheetShot shot = run.sheet.value_or(SheetShot{});
      const fs::path folder = temp.path() / folderName(run.id + "-sheet");
      const fs::path png = folder / "shot.png";
      MemoryStore start;
      // No case is passed, so the picture starts from the run's own state without the changes of
      // any one case.
      storeStartState(run, nullptr, start);
      const PlayOutcome p =
          play(run, contentDir, folder, start, shot.seconds, shot.autoplay, 12345, shot.script, png.string());
      // A play that did not end well enters the sheet with an empty file name. Its diagnostics are
      // not judged here and do not affect the run's status.
      sheet.push_back({run.label + " - " + run.scene, p.exitCode == kExitOk ? png.string() : std::string()});
    }
    rr.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count();
    results.push_back(std::move(rr));
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printSummary(results, total, out);

  bool outputFailed = false;
  if (!options.reportFile.empty()) {
    std::ofstream report(options.reportFile, std::ios::trunc);
    // The flush pushes the text out before the stream is tested; without it, a full disk might
    // show only when the file is closed, after the test.
    report << reportJson(results, total).dump(2) << '\n' << std::flush;
    if (!report) {
      err << "sniper certify: --report: cannot write '" << options.reportFile << "'\n";
      outputFailed = true;
    }
  }
  if (!options.sheetFile.empty()) {
    std::string why;
    if (!writeContactSheet(sheet, options.sheetFile, why)) {
      err << "sniper certify: --sheet: " << why << "\n";
      outputFailed = true;
    }
  }
  const bool failed =
      std::any_of(results.begin(), results.end(), [](const RunResult& r) { return r.status == "fail"; });
  // A failed run outranks an output that could not be written. Both outputs are tried before this
  // point, so trouble with the report does not cost the sheet.
  if (failed) return kExitCertifyFailed;
  return outputFailed ? kExitBadInput : kExitOk;
}

// The command line -----------------------------------------------------------------------------------------------

int runCertifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CertifyOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out << "usage: sniper certify [RUN...] [--content DIR] [--cases FILE] [--report FILE.json] [--sheet FILE.png]\n"
             "\n"
             "  Plays every level run headless (or the runs named: campaign-1..20, mission-1..6, or a scene name):\n"
             "  each run's wins with the bot in both fire modes, a moment still in play and each of its failures,\n"
             "  from a fresh store holding the state a player would have then. One line per case, then a summary\n"
             "  table. Exit 0: nothing failed; 1: a case failed; 2: bad arguments or cases.\n";
      return kExitOk;
    }
    if (a == "--content" || a == "--cases" || a == "--report" || a == "--sheet") {
      // An empty value is refused like a missing one, since an empty path in CertifyOptions means
      // "use the default" or "not wanted".
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        err << "sniper certify: " << a << ": needs a value\n";
        return kExitBadInput;
      }
      // Moving i past the value means it is never read as an argument itself, so a value that
      // starts with '-' is accepted. If an option is given twice, the last one counts.
      const std::string& v = args[++i];
      (a == "--content"  ? o.contentDir
       : a == "--cases"  ? o.casesFile
       : a == "--report" ? o.reportFile
                         : o.sheetFile) = v;
      if (a == "--sheet" && !v.ends_with(".png")) {
        err << "sniper certify: --sheet needs a .png file name\n";
        return kExitBadInput;
      }
    } else if (a.starts_with("-")) {
      err << "sniper certify: unknown option '" << a << "' (see sniper certify --help)\n";
      return kExitBadInput;
    } else {
      o.runs.push_back(a);
    }
  }
  return runCertify(o, out, err);
}

}  // namespace sniper
