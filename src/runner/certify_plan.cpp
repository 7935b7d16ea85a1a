#include "runner/certify_plan.hpp"

#include <algorithm>
#include <cmath>

#include "game/state/level_table.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/rifle_prices.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/key_value_store.hpp"

namespace sniper {
namespace {

constexpr int kCoinsPerCompletion = 500;
constexpr int kCasesFormat = 1;

class CaseReader {
 public:
  explicit CaseReader(std::string label) : label_(std::move(label)) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw CertifyError("[" + label_ + "] '" + where + "': " + what);
  }

  std::vector<std::string> lines(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_array()) fail(where, "must be an array of script lines");
    std::vector<std::string> out;
    for (const auto& l : j) {
      if (!l.is_string()) fail(where, "a script line must be a string");
      out.push_back(l.get<std::string>());
    }
    return out;
  }

  double seconds(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_number() || !(j.get<double>() > 0) || j.get<double>() > 600) {
      fail(where, "must be a number of seconds in (0, 600]");
    }
    return j.get<double>();
  }

  bool flag(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_boolean()) fail(where, "must be true or false");
    return j.get<bool>();
  }

  CertifyCase readCase(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_object()) fail(where, "a case must be an object");
    CertifyCase c;
    for (const auto& [key, v] : j.items()) {
      const std::string at = where + "/" + key;
      if (key == "case") {
        if (!v.is_string() || v.get<std::string>().empty()) fail(at, "must be a name");
        c.name = v.get<std::string>();
      } else if (key == "outcome") {
        if (v == "win")
          c.outcome = CaseOutcome::Win;
        else if (v == "fail")
          c.outcome = CaseOutcome::Fail;
        else
          fail(at, "must be \"win\" or \"fail\"");
      } else if (key == "seconds") {
        c.seconds = seconds(v, at);
      } else if (key == "autoplay") {
        c.autoplay = flag(v, at);
      } else if (key == "seed") {
        if (!v.is_number_unsigned()) fail(at, "must be a whole number >= 0");
        c.seed = v.get<unsigned long long>();
      } else if (key == "script") {
        c.script = lines(v, at);
      } else if (key == "prefs") {
        if (!v.is_object()) fail(at, "must map saved keys to numbers");
        for (const auto& [k, value] : v.items()) {
          if (!value.is_number()) fail(at + "/" + k, "must be a number");
        }
        c.prefs = v;
      } else if (key == "expect") {
        if (!v.is_object()) fail(at, "must be an object");
        for (const auto& [k, value] : v.items()) {
          if ((k == "prefs" || k == "statics") && value.is_object()) continue;
          if (k == "log" && value.is_array() &&
              std::all_of(value.begin(), value.end(), [](const auto& l) { return l.is_string(); })) {
            continue;
          }
          fail(at + "/" + k, "expected \"prefs\" or \"statics\" (objects) or \"log\" (lines)");
        }
        c.expect = v;
      } else {
        fail(at, "unknown key");
      }
    }
    if (c.name.empty()) fail(where, "a case needs a \"case\" name");
    if (!j.contains("outcome")) fail(where, "a case needs an \"outcome\"");
    return c;
  }

  SheetShot readSheet(const nlohmann::json& j, const std::string& where) const {
    if (!j.is_object()) fail(where, "must be an object");
    SheetShot s;
    for (const auto& [key, v] : j.items()) {
      const std::string at = where + "/" + key;
      if (key == "seconds")
        s.seconds = seconds(v, at);
      else if (key == "autoplay")
        s.autoplay = flag(v, at);
      else if (key == "script")
        s.script = lines(v, at);
      else
        fail(at, "unknown key");
    }
    return s;
  }

 private:
  std::string label_;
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
    applyCampaignProgression(s);
  }
  if (completed < 1) return;
  int cash = s.getInt(saved::kTotalCash);
  for (const RiflePrice& r : kRiflePrices) {
    if (cash < r.price) break;
    cash -= r.price;
    s.setInt(r.unlockKey, 1);
  }
  s.setInt(saved::kTotalCash, cash);
}

}  // namespace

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
  return runs;
}

void loadCertifyCases(const std::string& label, const std::string& text, std::vector<CertifyRun>& runs) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    throw CertifyError("[" + label + "] bad JSON: " + e.what());
  }
  CaseReader reader(label);
  if (!doc.is_object()) reader.fail("", "the file must be a JSON object");
  if (!doc.contains("format") || doc["format"] != kCasesFormat) {
    reader.fail("format", "this program reads cases of format " + std::to_string(kCasesFormat));
  }
  for (const auto& [key, v] : doc.items()) {
    if (key != "format" && key != "runs") reader.fail(key, "unknown key");
  }
  if (!doc.contains("runs") || !doc["runs"].is_object()) reader.fail("runs", "must map run ids to their cases");
  for (const auto& [id, entry] : doc["runs"].items()) {
    const std::string where = "runs/" + id;
    auto run = std::find_if(runs.begin(), runs.end(), [&](const CertifyRun& r) { return r.id == id; });
    if (run == runs.end()) reader.fail(where, "no such level run (campaign-1..20, mission-1..6)");
    if (!entry.is_object()) reader.fail(where, "must be an object");
    for (const auto& [key, v] : entry.items()) {
      if (key == "cases") {
        if (!v.is_array()) reader.fail(where + "/cases", "must be an array");
        for (size_t i = 0; i < v.size(); ++i) {
          CertifyCase c = reader.readCase(v[i], where + "/cases/" + std::to_string(i));
          for (const auto& other : run->cases) {
            if (other.name == c.name)
              reader.fail(where + "/cases/" + std::to_string(i), "a second case '" + c.name + "'");
          }
          run->cases.push_back(std::move(c));
        }
      } else if (key == "sheet") {
        run->sheet = reader.readSheet(v, where + "/sheet");
      } else {
        reader.fail(where + "/" + key, "unknown key");
      }
    }
  }
}

void storeStartState(const CertifyRun& run, const CertifyCase* c, KeyValueStore& store) {
  int completed = run.number - 1;
  if (run.mission) {
    // The campaign level whose completion writes the mission's lock opens it.
    completed = 0;
    const Mission* m = mission(run.number);
    for (int n = 1; m && !m->lockKey.empty() && n <= kCampaignLevelCount; ++n) {
      if (campaignLevel(n)->lockKey == m->lockKey) completed = n;
    }
  }
  campaignProgress(completed, store);
  if (!c) return;
  for (const auto& [key, v] : c->prefs.items()) {
    if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX) {
      store.setInt(key, static_cast<std::int32_t>(v.get<long long>()));
    } else {
      store.setFloat(key, v.get<float>());
    }
  }
}

std::vector<CertifyRun> selectRuns(const std::vector<CertifyRun>& runs, const std::vector<std::string>& ids) {
  if (ids.empty()) return runs;
  std::vector<CertifyRun> out;
  for (const std::string& id : ids) {
    bool found = false;
    for (const CertifyRun& r : runs) {
      if (r.id != id && r.scene != id) continue;
      found = true;
      if (std::none_of(out.begin(), out.end(), [&](const CertifyRun& o) { return o.id == r.id; })) out.push_back(r);
    }
    if (!found) throw CertifyError("no level run '" + id + "' (campaign-1..20, mission-1..6 or a level scene name)");
  }
  return out;
}

}  // namespace sniper
