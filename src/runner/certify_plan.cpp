/*
 * Builds the list of level runs, fills it with cases from the JSON cases file, and works out the
 * saved keys a run starts from. levelRuns makes the bare list, loadCertifyCases completes those
 * entries in place, and selectRuns then copies out the wanted ones, so a selection made before
 * loading would hold no cases. storeStartState replays campaign progress into a store and lays the
 * case's own keys over it; campaignStateAfter merges the whole campaign's rows up to a given
 * level. Bad input ends in a CertifyError naming the place in the file, raised at the first
 * problem found.
 */
#include "runner/certify_plan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/state/level_table.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/rifle_prices.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "platform/core/json_reader.hpp"
#include "platform/core/key_value_store.hpp"
#include "runner/script.hpp"

namespace sniper {
namespace {

// campaignProgress adds this once per completed level: the start of campaign level 4 gets 3 * 500
// = 1500.
constexpr int kCoinsPerCompletion = 500;
constexpr int kCasesFormat = 1;
// Upper limit, itself allowed, for the whole campaign's "seconds"; a case or sheet is held to 600.
constexpr int kWholeCampaignSeconds = 3600;

// Finds where things stand in the cases file, for messages: the text of a run's key, of a case's name after it,
// of a script line after that. Only for naming a line; 0 when the text is not found as written.
class Locator {
 public:
  explicit Locator(std::string_view text) : text_(text) {}

  // The position of `run`'s key ("campaign-1": ...), or npos.
  size_t runKey(const std::string& run) const {
    // dump() adds the quotes and escapes, so a search for campaign-1 cannot stop inside
    // "campaign-10".
    const std::string quoted = nlohmann::json(run).dump();
    for (size_t at = text_.find(quoted); at != std::string_view::npos; at = text_.find(quoted, at + 1)) {
      const size_t next = text_.find_first_not_of(" \t\r\n", at + quoted.size());
      // The same quoted text can also be a value, as in "casesOf": "campaign-1"; only an
      // occurrence followed by a colon is the key.
      if (next != std::string_view::npos && text_[next] == ':') return at;
    }
    return std::string_view::npos;
  }
  // The position of a case named `name` ("case": "<name>") at or after `from`, or npos.
  size_t caseName(const std::string& name, size_t from) const {
    // Looks for the quoted name first, then reads backwards over blanks for a colon and the word
    // "case" before it, so the same text inside a script or another key is passed over.
    for (size_t at = string(name, from); at != std::string_view::npos; at = string(name, at + 1)) {
      // With `at` 0 there is nothing before the match, and at - 1 would wrap to the largest
      // size_t. The test for colon 0 below guards colon - 1 in the same way.
      const size_t colon = at ? text_.find_last_not_of(" \t\r\n", at - 1) : std::string_view::npos;
      if (colon == std::string_view::npos || colon == 0 || text_[colon] != ':') continue;
      const size_t key = text_.find_last_not_of(" \t\r\n", colon - 1);
      // `key` is the index of the closing quote, and "case" with its quotes is six characters,
      // hence the start at key - 5 and the need for key >= 5.
      if (key != std::string_view::npos && key >= 5 && text_.substr(key - 5, 6) == "\"case\"") return at;
    }
    return std::string_view::npos;
  }
  // The position of `value` written as a JSON string at or after `from`, or npos.
  size_t string(const std::string& value, size_t from) const {
    // A failed lookup passes its npos on to the next one, and line() finally turns it into 0.
    if (from == std::string_view::npos) return from;
    // Finds only text spelled as dump() spells it: a string written in the file with a different
    // escape for the same character is missed, and the message falls back to a nearby line or to
    // none.
    return text_.find(nlohmann::json(value).dump(), from);
  }
  int line(size_t at) const {
    if (at == std::string_view::npos || at > text_.size()) return 0;
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  }

 private:
  // A view, not a copy: the text must outlive this object and the CaseReader that holds it.
  std::string_view text_;
};

// Turns parsed JSON into cases, sheets and wins, checking each value before it is stored. A method
// that returns has accepted its input, as fail() throws and does not come back.
class CaseReader {
 public:
  CaseReader(std::string label, std::string_view text) : label_(std::move(label)), locate_(text) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what, int line = 0) const {
    std::string message = "[" + label_;
    if (line) message.append(":").append(std::to_string(line));
    message.append("] '").append(where).append("': ").append(what);
    throw CertifyError(message);
  }

  // Script lines, each checked as the program checks a script file's lines, so that a bad line is a bad cases
  // file and not a failed level. `at` is where the owner (a case) starts in the text.
  std::vector<std::string> lines(const nlohmann::json& j, const std::string& where, const std::string& owner,
                                 size_t at) const {
    if (!j.is_array()) fail(where, "must be an array of script lines", locate_.line(at));
    std::vector<std::string> out;
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string lineWhere = where + "/" + std::to_string(i);
      if (!j[i].is_string()) fail(lineWhere, "a script line must be a string", locate_.line(at));
      const std::string l = j[i].get<std::string>();
      // Searches onward from the last match, so when a script repeats a line, each copy is
      // reported at its own place. If the line is not found, `at` stays put and the message points
      // to the last known position.
      const size_t lineAt = locate_.string(l, at);
      const int fileLine = locate_.line(lineAt == std::string::npos ? at : lineAt);
      if (lineAt != std::string::npos) at = lineAt + 1;
      if (l.find_first_of("\r\n") != std::string::npos) {
        fail(lineWhere, owner + "a script line must be one line", fileLine);
      }
      try {
        const std::vector<ScriptCommand> commands = parseScript("", l);
        // Scene names are checked only when a lookup was given; an empty answer from it means
        // there is no such scene.
        if (sceneOf_) {
          for (const ScriptCommand& c : commands) {
            if (c.name == "load" && sceneOf_(c.args[0]).empty()) {
              fail(lineWhere, owner + "no scene '" + c.args[0] + "'", fileLine);
            }
          }
        }
      } catch (const ScriptError& e) {
        // "<label>:<line>: <what>" of a one-line script with no label: keep the what.
        std::string what = e.what();
        const size_t colon = what.find(": ");
        fail(lineWhere, owner + (colon == std::string::npos ? what : what.substr(colon + 2)), fileLine);
      }
      out.push_back(l);
    }
    return out;
  }

  double seconds(const nlohmann::json& j, const std::string& where) const {
    // 0 is refused and 600 accepted. The negated comparison also turns away NaN, which a plain <=
    // 0 test would let through.
    if (!j.is_number() || !(j.get<double>() > 0) || j.get<double>() > 600) {
      fail(where, "must be a number of seconds in (0, 600]");
    }
    return j.get<double>();
  }

  bool flag(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_boolean()) fail(where, "must be true or false");
    return j.get<bool>();
  }

  // Saved keys to values the store can hold: a 32-bit whole number or a finite float (a whole number outside 32 bits
  // would wrap).
  void storeValues(const nlohmann::json& v, const std::string& at, bool absentAllowed) const {
    // `absentAllowed` lets null stand for a key that is not in the store. A win may use it; start
    // states and the whole campaign's rows may not.
    if (!v.is_object()) fail(at, "must map saved keys to numbers");
    for (const auto& [k, value] : v.items()) {
      if (absentAllowed && value.is_null()) continue;
      // nlohmann keeps parsed non-negative integers as unsigned and negative ones as signed, so
      // each is compared in its own type. Read as signed, 18446744073709551615 would become -1 and
      // pass. 2147483647 is accepted; 2147483648 is refused, and the float test below does not
      // rescue it because it is not stored as a float.
      const bool whole = value.is_number_integer() &&
                         (value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= INT32_MAX
                              : value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX);
      // The store holds a float, not a double: 1e39 is a finite double but beyond the float range,
      // so it is refused.
      const bool real = value.is_number_float() && std::isfinite(value.get<double>()) &&
                        std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
      if (!whole && !real) {
        fail(at + "/" + k,
             std::string("must be a 32-bit whole number or a float") + (absentAllowed ? ", or null" : ""));
      }
    }
  }

  CertifyCase readCase(const nlohmann::json& j, const std::string& where, size_t runAt) const {
    if (!j.is_object()) fail(where, "a case must be an object");
    CertifyCase c;
    // Read ahead of the loop because messages about script lines need the case's name and
    // position, whatever the order of the keys. contains() comes first since [] on a const object
    // requires the key to exist. A missing or badly typed name is reported further down.
    const std::string name = j.contains("case") && j["case"].is_string() ? j["case"].get<std::string>() : "";
    const size_t at = name.empty() ? runAt : locate_.caseName(name, runAt);
    const std::string owner = name.empty() ? "" : "case '" + name + "': ";
    for (const auto& [key, v] : j.items()) {
      const std::string keyAt = where + "/" + key;
      if (key == "case") {
        if (!v.is_string() || v.get<std::string>().empty()) fail(keyAt, "must be a name");
        c.name = v.get<std::string>();
      } else if (key == "outcome") {
        if (v == "win")
          c.outcome = CaseOutcome::Win;
        else if (v == "fail")
          c.outcome = CaseOutcome::Fail;
        else if (v == "playing")
          c.outcome = CaseOutcome::Playing;
        else
          fail(keyAt, "must be \"win\", \"fail\" or \"playing\"");
      } else if (key == "seconds") {
        c.seconds = seconds(v, keyAt);
      } else if (key == "autoplay") {
        c.autoplay = flag(v, keyAt);
      } else if (key == "seed") {
        // -1 is stored as signed and 1.0 as a float, so both are refused here.
        if (!v.is_number_unsigned()) fail(keyAt, "must be a whole number >= 0");
        c.seed = v.get<unsigned long long>();
      } else if (key == "script") {
        // If the name was not found in the text, the search for script lines starts at the run's
        // key instead.
        c.script = lines(v, keyAt, owner, at == std::string::npos ? runAt : at);
      } else if (key == "prefs") {
        storeValues(v, keyAt, false);
        // Kept as JSON; storeStartState narrows these numbers without another check and relies on
        // storeValues having passed them.
        c.prefs = v;
      } else if (key == "expect") {
        if (!v.is_object()) fail(keyAt, "must be an object");
        for (const auto& [k, value] : v.items()) {
          // Only the shape is checked here: what "prefs" and "statics" hold is accepted as it is,
          // and an empty list passes.
          if ((k == "prefs" || k == "statics") && value.is_object()) continue;
          if ((k == "log" || k == "screens" || k == "seen" || k == "unseen") && value.is_array() &&
              std::all_of(value.begin(), value.end(), [](const auto& l) { return l.is_string(); })) {
            continue;
          }
          fail(keyAt + "/" + k,
               "expected \"prefs\" or \"statics\" (objects), or \"log\", \"screens\", \"seen\" or \"unseen\" (lists "
               "of strings)");
        }
        c.expect = v;
      } else {
        fail(keyAt, "unknown key");
      }
    }
    // Absent keys never reach the loop, so the two required ones are tested after it. The others
    // keep the defaults of CertifyCase.
    if (c.name.empty()) fail(where, "a case needs a \"case\" name");
    if (!j.contains("outcome")) fail(where, "a case needs an \"outcome\"");
    return c;
  }

  // No key is required: what is left out keeps the default of SheetShot. Script lines are looked
  // up from the first "sheet" string after the run's key.
  SheetShot readSheet(const nlohmann::json& j, const std::string& where, size_t runAt) const {
    if (!j.is_object()) fail(where, "must be an object");
    SheetShot s;
    for (const auto& [key, v] : j.items()) {
      const std::string at = where + "/" + key;
      if (key == "seconds")
        s.seconds = seconds(v, at);
      else if (key == "autoplay")
        s.autoplay = flag(v, at);
      else if (key == "script")
        s.script = lines(v, at, "sheet: ", locate_.string("sheet", runAt));
      else
        fail(at, "unknown key");
    }
    return s;
  }

  nlohmann::json readWin(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_object()) fail(where, "must be an object");
    // Both parts start as empty objects, so the result holds "prefs" and "statics" even when the
    // file gives one or neither.
    nlohmann::json win = {{"prefs", nlohmann::json::object()}, {"statics", nlohmann::json::object()}};
    for (const auto& [key, v] : j.items()) {
      if (key == "prefs") {
        storeValues(v, where + "/prefs", true);
      } else if (key == "statics") {
        if (!v.is_object()) fail(where + "/statics", "must map class-wide fields to values");
      } else {
        fail(where + "/" + key, "unknown key");
      }
      win[key] = v;
    }
    return win;
  }

  // The whole campaign's entry: {"seconds": S, "after": [one row of saved keys a campaign level, in order]}.
  void readWholeCampaign(const nlohmann::json& j, const std::string& where, CertifyRun& run, int line) const {
    for (const auto& [key, v] : j.items()) {
      const std::string at = where + "/" + key;
      if (key == "seconds") {
        if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > kWholeCampaignSeconds) {
          fail(at, "must be a number of seconds in (0, " + std::to_string(kWholeCampaignSeconds) + "]", line);
        }
        run.campaignSeconds = v.get<double>();
      } else if (key == "after") {
        // The count must match exactly because a row's index is its level: row 0 is the state
        // after level 1, row 1 after level 2.
        if (!v.is_array() || v.size() != static_cast<size_t>(kCampaignLevelCount)) {
          fail(at,
               "must hold one row of saved keys for each of the " + std::to_string(kCampaignLevelCount) +
                   " campaign levels",
               line);
        }
        run.after.clear();
        for (size_t i = 0; i < v.size(); ++i) {
          storeValues(v[i], at + "/" + std::to_string(i), false);
          run.after.push_back(v[i]);
        }
      } else {
        fail(at, "unknown key (the campaign's entry holds \"seconds\" and \"after\")", line);
      }
    }
    // Catches an entry that left out one of the two keys, which the loop cannot notice.
    if (run.after.empty() || run.campaignSeconds <= 0) fail(where, "needs \"seconds\" and \"after\"", line);
  }

  size_t runAt(const std::string& id) const { return locate_.runKey(id); }
  int line(size_t at) const { return locate_.line(at); }
  void setSceneOf(std::function<std::string(const std::string&)> f) { sceneOf_ = std::move(f); }

 private:
  std::string label_;
  Locator locate_;
  // Set before any case is read, or left empty to skip the check of scene names.
  std::function<std::string(const std::string&)> sceneOf_;
};

void addInt(KeyValueStore& s, std::string_view key, int delta) { s.setInt(key, s.getInt(key) + delta); }

// The store of a player who has just completed campaign levels 1 .. completed in order and bought what the
// earnings afford.
void campaignProgress(int completed, KeyValueStore& s) {
  s.setInt(saved::kNewLevels, 1);  // the menu's first start
  for (int n = 1; n <= completed; ++n) {
    const CampaignLevel* level = campaignLevel(n);
    if (!level) break;
    addInt(s, saved::kCoins, kCoinsPerCompletion);
    addInt(s, saved::kTotalCash, level->targetScore);
    if (!level->lockKey.empty()) s.setInt(level->lockKey, 1);
    // Runs once per level, after that level's coins, cash and lock are in the store, so it works
    // on what the player had at that point and not on the final totals.
    applyCampaignProgression(s);
  }
  // With nothing completed nothing is bought, and the cash key is not written at all.
  if (completed < 1) return;
  int cash = s.getInt(saved::kTotalCash);
  // Buys in table order and stops at the first rifle that is too dear, even if a later one is
  // cheaper. With cash 1000 and prices 300, 500, 400, the first two are bought and 200 is left.
  for (const RiflePrice& r : kRiflePrices) {
    if (cash < r.price) break;
    cash -= r.price;
    s.setInt(r.unlockKey, 1);
  }
  s.setInt(saved::kTotalCash, cash);
}

}  // namespace

// Campaign levels come first, then missions, then the whole campaign. The runs have no cases yet;
// both tables must have an entry for every number in range, as the results are used directly.
std::vector<CertifyRun> levelRuns() {
  std::vector<CertifyRun> runs;
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    CertifyRun r;
    r.id = "campaign-" + std::to_string(n);
    r.label = "campaign level " + std::to_string(n);
    r.number = n;
    r.scene = std::string(campaignLevel(n)->sceneName);
    runs.push_back(std::move(r));
  }
  for (int n = 1; n <= kMissionCount; ++n) {
    CertifyRun r;
    r.id = "mission-" + std::to_string(n);
    r.label = "mission " + std::to_string(n);
    r.mission = true;
    r.number = n;
    r.scene = std::string(mission(n)->scene);
    runs.push_back(std::move(r));
  }
  CertifyRun campaign;
  campaign.id = kWholeCampaignRun;
  campaign.label = "the campaign";
  campaign.scene = kSplashScene;
  campaign.wholeCampaign = true;
  runs.push_back(std::move(campaign));
  return runs;
}

// Merges the rows of the completed levels, later ones winning, and marks keys that only later rows
// mention as null. Rows {a: 1} and {a: 2, b: 5} with `completed` 1 give {a: 1, b: null}; with 2
// they give {a: 2, b: 5}; with 0 both keys are null.
nlohmann::json campaignStateAfter(const CertifyRun& run, int completed) {
  nlohmann::json state = nlohmann::json::object();
  for (size_t i = 0; i < run.after.size(); ++i) {
    for (const auto& [key, v] : run.after[i].items()) {
      if (static_cast<int>(i) < completed)
        state[key] = v;
      else if (!state.contains(key))
        state[key] = nullptr;
    }
  }
  return state;
}

// Changes `runs` as it reads, so after a throw the list may be half filled. It expects a fresh
// list from levelRuns: loading the same cases twice would report every case as a duplicate.
void loadCertifyCases(const std::string& label, const std::string& text, std::vector<CertifyRun>& runs,
                      const std::function<std::string(const std::string&)>& sceneOf) {
  auto read = readJson(text, {.comments = true});
  if (const auto* e = std::get_if<JsonReadError>(&read)) {
    throw CertifyError("[" + label + ":" + std::to_string(e->line) + "] bad JSON: " + e->what);
  }
  nlohmann::json doc = std::move(std::get<nlohmann::json>(read));
  CaseReader reader(label, text);
  reader.setSceneOf(sceneOf);
  if (!doc.is_object()) reader.fail("", "the file must be a JSON object");
  // Tested before the unknown keys, so a file of another format is reported as that and not for a
  // key this format lacks.
  if (!doc.contains("format") || doc["format"] != kCasesFormat) {
    reader.fail("format", "this program reads cases of format " + std::to_string(kCasesFormat));
  }
  for (const auto& [key, v] : doc.items()) {
    if (key != "format" && key != "runs") reader.fail(key, "unknown key");
  }
  if (!doc.contains("runs") || !doc["runs"].is_object()) reader.fail("runs", "must map run ids to their cases");
  auto find = [&](const std::string& id) {
    return std::find_if(runs.begin(), runs.end(), [&](const CertifyRun& r) { return r.id == id; });
  };
  for (const auto& [id, entry] : doc["runs"].items()) {
    const std::string where = "runs/" + id;
    auto run = find(id);
    const size_t at = reader.runAt(id);
    if (run == runs.end()) {
      reader.fail(where, "no such level run (campaign-1..20, mission-1..6, campaign)", reader.line(at));
    }
    if (!entry.is_object()) reader.fail(where, "must be an object", reader.line(at));
    // This entry has its own layout, so the rules on "cases", "win" and "casesOf" below do not
    // apply to it.
    if (run->wholeCampaign) {
      reader.readWholeCampaign(entry, where, *run, reader.line(at));
      continue;
    }
    for (const auto& [key, v] : entry.items()) {
      if (key == "cases") {
        if (!v.is_array()) reader.fail(where + "/cases", "must be an array");
        for (size_t i = 0; i < v.size(); ++i) {
          CertifyCase c = reader.readCase(v[i], where + "/cases/" + std::to_string(i), at);
          // Names must differ within one run only. Two runs may share a name, since caseName
          // starts its search at the run's own key.
          for (const auto& other : run->cases) {
            if (other.name == c.name)
              reader.fail(where + "/cases/" + std::to_string(i), "a second case '" + c.name + "'");
          }
          run->cases.push_back(std::move(c));
        }
      } else if (key == "sheet") {
        run->sheet = reader.readSheet(v, where + "/sheet", at);
      } else if (key == "win") {
        run->win = reader.readWin(v, where + "/win");
      } else if (key == "casesOf") {
        // Only a reference to itself is refused here; whether the named run exists and has cases
        // can be told only once all entries are read.
        if (!v.is_string() || v.get<std::string>() == id) reader.fail(where + "/casesOf", "must name another run");
        run->casesOf = v.get<std::string>();
      } else {
        reader.fail(where + "/" + key, "unknown key", reader.line(at));
      }
    }
    // The copy made at the end would overwrite any cases or sheet given here.
    if (!run->casesOf.empty() && (entry.contains("cases") || entry.contains("sheet"))) {
      reader.fail(where, "plays the cases of " + run->casesOf + ": it has no \"cases\" or \"sheet\" of its own",
                  reader.line(at));
    }
    // Needed with "casesOf" as well: cases and sheet are borrowed from the other run, but the win
    // is not.
    if (!entry.contains("win") && (entry.contains("cases") || entry.contains("casesOf"))) {
      reader.fail(where, "a run with cases says what its win leaves (\"win\")", reader.line(at));
    }
  }
  // A second pass, because a run may borrow from one that is read after it.
  for (CertifyRun& run : runs) {
    if (run.casesOf.empty()) continue;
    auto from = find(run.casesOf);
    // Borrowing goes one step only: a source that itself borrows is refused, so the result does
    // not depend on the order of the runs.
    if (from == runs.end() || !from->casesOf.empty() || from->cases.empty()) {
      reader.fail("runs/" + run.id + "/casesOf", "'" + run.casesOf + "' is not a run with cases of its own",
                  reader.line(reader.runAt(run.id)));
    }
    run.cases = from->cases;
    run.sheet = from->sheet;
  }
}

// Expects an empty store, since coins and cash are added to what it already holds. A null `c`
// gives the run's start state without any case's changes.
void storeStartState(const CertifyRun& run, const CertifyCase* c, KeyValueStore& store) {
  if (run.wholeCampaign) return;  // a fresh install
  // Campaign level 5 starts with levels 1 to 4 completed, level 1 with none.
  int completed = run.number - 1;
  if (run.mission) {
    // The campaign level whose completion writes the mission's lock opens it.
    completed = 0;
    const Mission* m = mission(run.number);
    // Here the matching level itself counts as completed: a mission whose lock is written by level
    // 8 starts after 8 levels. With several matches the last one counts; a mission without a lock
    // starts with none completed.
    for (int n = 1; m && !m->lockKey.empty() && n <= kCampaignLevelCount; ++n) {
      if (campaignLevel(n)->lockKey == m->lockKey) completed = n;
    }
  }
  campaignProgress(completed, store);
  if (!c) return;
  // Laid on last, so a case's own value replaces the one from campaign progress. A case can change
  // or add a key but not remove one.
  for (const auto& [key, v] : c->prefs.items()) {
    // The way the number is written picks the stored type: 5 goes in as an int, 5.0 as a float.
    if (v.is_number_integer()) {  // the reader took only 32-bit whole numbers
      store.setInt(key, static_cast<std::int32_t>(v.get<std::int64_t>()));
    } else {
      store.setFloat(key, v.get<float>());
    }
  }
}

// Returns copies in the order asked for, or the whole list when no ids are given. An id may also
// be a scene name, which brings in every run that plays in that scene.
std::vector<CertifyRun> selectRuns(const std::vector<CertifyRun>& runs, const std::vector<std::string>& ids) {
  if (ids.empty()) return runs;
  std::vector<CertifyRun> out;
  for (const std::string& id : ids) {
    bool found = false;
    for (const CertifyRun& r : runs) {
      if (r.id != id && r.scene != id) continue;
      found = true;
      // Asking for a run by id and again by its scene adds it once. `found` is set before this
      // test, so a repeated request is not an error.
      if (std::none_of(out.begin(), out.end(), [&](const CertifyRun& o) { return o.id == r.id; })) out.push_back(r);
    }
    if (!found) {
      throw CertifyError("no level run '" + id + "' (campaign-1..20, mission-1..6, campaign or a level scene name)");
    }
  }
  return out;
}

}  // namespace sniper
