// sniper certify: the shipped campaign level 1 (and mission 2, which shares its cases) is proven winnable and
// failable while placeholders stay placeholders; the runner itself reports as failed what should fail, each fault
// planted in a copy of the content or stated in a small cases file; a bad cases file stops with one message. The
// start state of a run is what a player who got there has.
#include "runner/certify.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/state/level_table.hpp"
#include "platform/core/engine.hpp"
#include "runner/certify_plan.hpp"
#include "runner/game_runner.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CertifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-certify-test-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // Runs certify; the report comes back in `report`.
  int certify(std::vector<std::string> args, const std::string& cases = "") {
    if (!cases.empty()) {
      std::ofstream(dir / "cases.json") << cases;
      args.insert(args.end(), {"--cases", (dir / "cases.json").string()});
    }
    args.insert(args.end(), {"--report", (dir / "report.json").string()});
    out.str("");
    err.str("");
    const int code = runCertifyCommand(args, out, err);
    std::ifstream in(dir / "report.json");
    report = in ? json::parse(in) : json();
    return code;
  }
  const json& run(const std::string& id) {
    for (const auto& r : report["runs"]) {
      if (r["run"] == id) return r;
    }
    static const json none;
    ADD_FAILURE() << "no run " << id << " in " << report.dump(1);
    return none;
  }

  fs::path dir;
  std::ostringstream out, err;
  json report;
};

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

// A scene as it stands before its content lands: it only tells the player that the level is not built yet.
constexpr const char* kPlaceholderScene =
    R"({"objects": [{"name": "Level Not Built", "components": [{"type": "LevelNotBuilt"}]}]})";

TEST_F(CertifyTest, CampaignLevelOneWinsAndFailsAndAPlaceholderIsNeverAPass) {
  // Every shipped scene is built: level 16's is put back to a placeholder in a copy of the content.
  const fs::path content = dir / "content";
  fs::copy(SNIPER_CONTENT_DIR, content, fs::copy_options::recursive);
  std::ofstream(content / "scenes" / "Level16.json", std::ios::trunc) << kPlaceholderScene;
  const fs::path sheet = dir / "sheet.png";
  ASSERT_EQ(
      certify({"campaign-1", "mission-2", "campaign-16", "--sheet", sheet.string(), "--content", content.string()}),
      kExitOk)
      << out.str() << err.str();
  // Two pictures on the sheet, side by side: the playable runs', labelled underneath.
  EXPECT_EQ(pngSize(sheet), std::make_pair(8 + 2 * (480 + 8), 8 + 270 + 30 + 8));
  // Both fire modes' wins, a moment still in play, a civilian hit, the hostage; mission 2 plays the same cases.
  for (const char* id : {"campaign-1", "mission-2"}) {
    const json& r = run(id);
    EXPECT_EQ(r["status"], "pass") << r.dump(1);
    ASSERT_EQ(r["cases"].size(), 5u) << r.dump(1);
    for (const auto& c : r["cases"]) EXPECT_EQ(c["status"], "pass") << c.dump(1);
  }
  EXPECT_EQ(run("campaign-16")["status"], "placeholder");
  EXPECT_EQ(report["summary"]["passed"], 2);
  EXPECT_EQ(report["summary"]["placeholders"], 1);
  EXPECT_NE(out.str().find("PLACEHOLDER  campaign-16"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("PASS         campaign-1"), std::string::npos) << out.str();
}

// A copy of the shipped content with each (file, text, replacement) edit made once.
struct Edit {
  const char* file;
  const char* text;
  const char* replacement;
};

// Campaign level 1's win as the level table has it.
constexpr const char* kLevelOneWin =
    R"("win": {"prefs": {"coins": 500, "totalcash": 1000, "Level3Lock": 1, "NewLevels": 2, "RedCircle": 1},
               "statics": {"UserInterface.level2complete": true}})";

struct ShouldFail {
  const char* what;
  std::vector<Edit> edits;  // made to a copy of the content; none: the shipped content
  std::string cases;        // the run's entry for campaign-1, or for campaign-2 when `run` says so
  const char* problem;      // part of the reported problem of its one case, or of the run's note
  const char* run = "campaign-1";
};

TEST_F(CertifyTest, ACaseThatShouldFailIsReportedFailed) {
  const std::string win = kLevelOneWin;
  const ShouldFail table[] = {
      {"the bot has no time to win",
       {},
       R"({"cases": [{"case": "win", "outcome": "win", "seconds": 0.5, "autoplay": true}], )" + win + "}",
       "UserInterface.levelCompBool is false, expected true"},
      {"a failure path that does not fail",
       {},
       R"({"cases": [{"case": "civilian hit", "outcome": "fail", "seconds": 12, "script": ["9 aim \"Civilian Jogger\""]}],
          )" +
           win + "}",
       "UserInterface.levelFailBool is false, expected true"},
      {"a script line that cannot be carried out",
       {},
       R"({"cases": [{"case": "civilian hit", "outcome": "fail", "seconds": 9, "script": ["8 aim Nobody"]}], )" + win +
           "}",
       "Nobody"},
      // The level table writes "Level3Lock" for level 1: a row off by one is seen against the written-down win.
      {"a wrong lock row",
       {},
       R"({"cases": [{"case": "win", "outcome": "win", "seconds": 40, "autoplay": true}],
           "win": {"prefs": {"coins": 500, "totalcash": 1000, "Level2Lock": 1, "NewLevels": 2, "RedCircle": 1}}})",
       "prefs Level2Lock is absent, expected 1"},
      {"a progression that never moves \"NewLevels\"",
       {},
       R"({"cases": [{"case": "win", "outcome": "win", "seconds": 40, "autoplay": true}],
           "win": {"prefs": {"NewLevels": 3}}})",
       "prefs NewLevels is 2, expected 3"},
      // The failure sets levelFailBool, but the panel it shows sits in a hidden one.
      {"a hidden failure panel",
       {{"Level2.json", R"("bgmusicCity": {"ref": "BG"}}}}}},)",
         R"("bgmusicCity": {"ref": "BG"}, "LevelFailGM": {"ref": "User Interface/Overlay/Pause Panel/Window"}}}}}},)"}},
       R"({"cases": [{"case": "civilian hit", "outcome": "fail", "seconds": 24,
          "script": ["17 aim \"Civilian Walker\"", "18 call Player FPSInputController ShootbtnClick",
                     "18.5 aim \"Civilian Walker\"", "18.7 call Player FPSInputController ShootbtnClick"]}], )" +
           win + "}",
       "the failure screen is not showing"},
      {"a time scale left at 0.5",
       {},
       R"({"cases": [{"case": "in play", "outcome": "playing", "seconds": 20,
          "script": ["20 call AS_ActionCamera AS_ActionCamera TimeSetNow 0.5"]}], )" +
           win + "}",
       "the run ended at time scale 0.5, not 1"},
      {"a level left paused",
       {},
       R"({"cases": [{"case": "in play", "outcome": "playing", "seconds": 20,
          "script": ["19 call \"User Interface\" UserInterface PauseFun"]}], )" +
           win + "}",
       "the pause screen is showing"},
      {"an engine warning",
       {{"Level2.json", R"(    {"name": "City", )",
         R"(    {"name": "Bad Box", "components": [{"type": "BoxCollider", "size": [0, 1, 1]}]},
    {"name": "City", )"}},
       R"({"cases": [{"case": "in play", "outcome": "playing", "seconds": 20}], )" + win + "}",
       "PHYSICS: bad collider"},
      // Frank shoots his hostage 2 s in instead of 20: the bot would still win, but nobody else could.
      {"a level that fails by itself before a human could act",
       {{"Level2.json", R"("timeAttack": 20)", R"("timeAttack": 2)"}},
       R"({"cases": [{"case": "in play", "outcome": "playing", "seconds": 24}], )" + win + "}",
       "UserInterface.levelFailBool is true, expected false"},
      {"a drone that never fires",
       {{"Level2.json", R"("timeAttack": 7)", R"("timeAttack": 600)"}},
       R"({"cases": [{"case": "in play", "outcome": "playing", "seconds": 24,
                      "expect": {"statics": {"UserInterface.healthOfPlayer": 96}}}], )" +
           win + "}",
       "UserInterface.healthOfPlayer is 100, expected 96"},
      {"an escape point off its route",
       {{"Level1.json", R"({"name": "Escape Point", "position": [0, 0.1, 171])",
         R"({"name": "Escape Point", "position": [20, 0.1, 171])"}},
       R"({"cases": [{"case": "agent escapes", "outcome": "fail", "seconds": 72,
                      "script": ["8 press \"Start Manager/Fade Canvas/Tap Button\""]}],
           "win": {"prefs": {"Level2Lock": 1}}})",
       "UserInterface.levelFailBool is false, expected true",
       "campaign-2"},
      {"a manual win that does not ride the bullet",
       {},
       R"({"cases": [{"case": "manual win", "outcome": "win", "seconds": 40, "autoplay": true,
                      "expect": {"seen": ["bullet camera"]}}], )" +
           win + "}",
       "the bullet camera screen never showed"},
      {"a run without a manual-fire win or a case still in play",
       {},
       R"({"cases": [{"case": "win", "outcome": "win", "seconds": 40, "autoplay": true}], )" + win + "}",
       "lacks a manual-fire win (\"prefs\": {\"FireModeDefault\": 1}), a case still in play"},
      {"a playable scene without cases", {}, "", "a playable scene with no cases"},
  };
  for (const ShouldFail& c : table) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {c.run};
    if (!c.edits.empty()) {
      const fs::path content = dir / "content";
      fs::remove_all(content);
      fs::copy(SNIPER_CONTENT_DIR, content, fs::copy_options::recursive);
      for (const Edit& e : c.edits) {
        const fs::path file = content / "scenes" / e.file;
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string scene = text.str();
        const size_t at = scene.find(e.text);
        ASSERT_NE(at, std::string::npos) << e.text;
        scene.replace(at, std::string_view(e.text).size(), e.replacement);
        std::ofstream(file, std::ios::trunc) << scene;
      }
      args.insert(args.end(), {"--content", content.string()});
    }
    const std::string cases = c.cases.empty()
                                  ? R"({"format": 1, "runs": {}})"
                                  : R"({"format": 1, "runs": {")" + std::string(c.run) + "\": " + c.cases + "}}";
    EXPECT_EQ(certify(args, cases), kExitCertifyFailed) << out.str() << err.str();
    const json& r = run(c.run);
    EXPECT_EQ(r["status"], "fail") << r.dump(1);
    const std::string said = (r["cases"].size() == 1 ? r["cases"][0]["problems"].dump() : "") + r.value("note", "");
    EXPECT_NE(said.find(c.problem), std::string::npos) << r.dump(1);
  }
}

// The rows of the whole campaign's entry, as the shipped cases file has them: the shipped entry itself.
std::string shippedCampaignEntry() {
  std::stringstream text;
  text << std::ifstream(fs::path(SNIPER_CONTENT_DIR) / "certify.json").rdbuf();
  const std::string all = text.str();
  const size_t from = all.find("\"campaign\": {");
  const size_t to = all.find("]", all.find("\"after\"", from));
  EXPECT_NE(from, std::string::npos);
  return all.substr(from, to + 1 - from) + "}";
}

// From a fresh install through the menus: with the scenes shipped today the run stops at the first level not built
// (a placeholder, having won every level before it) or, once all are built, ends on the campaign-complete panel.
TEST_F(CertifyTest, TheWholeCampaignRunsThroughTheMenusUpToTheFirstLevelNotBuilt) {
  ASSERT_EQ(certify({"campaign"}), kExitOk) << out.str() << err.str();
  int firstNotBuilt = 21;
  for (int n = 20; n >= 1; --n) {
    if (!campaignLevelBuilt(n)) firstNotBuilt = n;
  }
  const json& r = run("campaign");
  EXPECT_EQ(r["status"], firstNotBuilt > 20 ? "pass" : "placeholder") << r.dump(1);
  ASSERT_EQ(r["cases"].size(), 1u);
  EXPECT_EQ(r["cases"][0]["status"], "pass") << r.dump(1);
  if (firstNotBuilt <= 20) {
    EXPECT_NE(r["note"].get<std::string>().find("campaign level " + std::to_string(firstNotBuilt) + " is not built"),
              std::string::npos)
        << r.dump(1);
  }
}

// Every level built: a copy of the content in which each scene not built yet is a stand-in copied from a built scene
// with as many targets (Level9 for two, Level13 for one). The run ends on the campaign-complete panel with
// "NewLevels" 21 and each reward paid once; a row written wrong fails it, naming the level.
TEST_F(CertifyTest, WithEveryLevelBuiltTheWholeCampaignEndsOnTheCampaignCompletePanel) {
  const fs::path content = dir / "content";
  fs::copy(SNIPER_CONTENT_DIR, content, fs::copy_options::recursive);
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    const CampaignLevel& level = *campaignLevel(n);
    if (level.built) continue;
    ASSERT_LE(level.targetScore, 2000) << n;
    fs::copy_file(content / "scenes" / (level.targetScore == 2000 ? "Level9.json" : "Level13.json"),
                  content / "scenes" / (std::string(level.sceneName) + ".json"), fs::copy_options::overwrite_existing);
  }
  const std::string entry = shippedCampaignEntry();
  ASSERT_EQ(certify({"campaign", "--content", content.string()}), kExitOk) << out.str() << err.str();
  EXPECT_EQ(run("campaign")["status"], "pass") << run("campaign").dump(1);

  struct Wrong {
    std::string from, to;  // a change to the shipped entry
    const char* problem;
  } wrong[] = {
      {R"("coins": 8000, "totalcash": 21000)", R"("coins": 8000, "totalcash": 21500)",
       "after campaign level 16: prefs totalcash is 21000, expected 21500"},
      {R"("RedCircle": 20})", R"("RedCircle": 20, "Level11Lock": 1})", "prefs Level11Lock is absent, expected 1"},
  };
  for (const Wrong& w : wrong) {
    SCOPED_TRACE(w.problem);
    std::string cases = entry;
    const size_t at = cases.find(w.from);
    ASSERT_NE(at, std::string::npos);
    cases.replace(at, w.from.size(), w.to);
    EXPECT_EQ(certify({"campaign", "--content", content.string()}, R"({"format": 1, "runs": {)" + cases + "}}"),
              kExitCertifyFailed)
        << out.str() << err.str();
    const std::string said = run("campaign")["cases"][0]["problems"].dump();
    EXPECT_NE(said.find(w.problem), std::string::npos) << said;
  }
}

TEST_F(CertifyTest, ABrokenSceneFailsItsRun) {
  const fs::path content = dir / "content";
  fs::copy(SNIPER_CONTENT_DIR, content, fs::copy_options::recursive);
  std::ofstream(content / "scenes" / "Level2.json", std::ios::trunc)
      << R"({"objects": [{"name": "User Interface", "components": [{"type": "NoSuchThing"}]}]})";
  EXPECT_EQ(certify({"campaign-1", "--content", content.string()}), kExitCertifyFailed) << out.str() << err.str();
  const json& r = run("campaign-1");
  EXPECT_EQ(r["status"], "fail");
  EXPECT_NE(r["note"].get<std::string>().find("unknown component 'NoSuchThing'"), std::string::npos) << r.dump(1);
}

TEST_F(CertifyTest, BadArgumentsAndCasesStopWithOneClearMessage) {
  EXPECT_EQ(certify({"campaign-99"}), kExitBadInput);
  EXPECT_NE(err.str().find("no level run 'campaign-99'"), std::string::npos) << err.str();
  const std::string win = kLevelOneWin;
  struct Bad {
    std::string runs;     // the "runs" object
    const char* message;  // part of the one message
  };
  const Bad table[] = {
      {R"({"campaign-21": {}})", "'runs/campaign-21': no such level run"},
      {R"({"campaign": {"seconds": 100, "after": [{"coins": 500}]}})",
       "'runs/campaign/after': must hold one row of saved keys for each of the 20 campaign levels"},
      {R"({"campaign": {"seconds": 100, "cases": []}})", "'runs/campaign/cases': unknown key"},
      {R"({"campaign": {"seconds": 0}})", "'runs/campaign/seconds': must be a number of seconds"},
      {R"({"campaign-1": {"cases": [{"case": "win", "seconds": 5}], )" + win + "}}", "needs an \"outcome\""},
      {R"({"campaign-1": {"cases": [{"case": "win", "outcome": "win"}]}})", "says what its win leaves"},
      {R"({"mission-2": {"casesOf": "campaign-1", )" + win + "}}", "'campaign-1' is not a run with cases of its own"},
      // A bad script line is a bad cases file, named by its case and its line in the file, not a failed level.
      {R"({"campaign-1": {)" + win + R"(,
          "cases": [{"case": "civilian hit", "outcome": "fail", "seconds": 9,
                     "script": ["8 aim Frank",
                                "9 bogus Frank"]}]}})",
       "[cases.json:5] 'runs/campaign-1/cases/0/script/1': case 'civilian hit': "},
      {R"({"campaign-1": {)" + win + R"(,
          "cases": [{"case": "hit", "outcome": "fail", "seconds": 9, "script": ["8 key nosuchkey down"]}]}})",
       "[cases.json:3] 'runs/campaign-1/cases/0/script/0': case 'hit': "},
      {R"({"campaign-1": {)" + win + R"(,
          "cases": [{"case": "hit", "outcome": "fail", "seconds": 9, "script": ["8 load NoSuchScene"]}]}})",
       "case 'hit': no scene 'NoSuchScene'"},
      {R"({"campaign-1": {)" + win + R"(,
          "cases": [{"case": "hit", "outcome": "fail", "seconds": 9, "script": ["8 aim Frank\n9 aim Frank"]}]}})",
       "case 'hit': a script line must be one line"},
      // 2^64 - 1 would wrap to -1 in a 32-bit key.
      {R"({"campaign-1": {)" + win + R"(,
          "cases": [{"case": "win", "outcome": "win", "seconds": 9, "prefs": {"coins": 18446744073709551615}}]}})",
       "'runs/campaign-1/cases/0/prefs/coins': must be a 32-bit whole number or a float"},
  };
  for (const Bad& b : table) {
    SCOPED_TRACE(b.runs);
    EXPECT_EQ(certify({}, R"({"format": 1, "runs": )" + b.runs + "}"), kExitBadInput) << out.str();
    EXPECT_NE(err.str().find(b.message), std::string::npos) << err.str();
    const std::string message = err.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_EQ(certify({}, R"({"format": 2, "runs": {}})"), kExitBadInput);
  EXPECT_NE(err.str().find("format"), std::string::npos) << err.str();
}

TEST(CertifyPlanTest, ARunStartsFromWhatAPlayerWhoGotThereHas) {
  const auto runs = levelRuns();
  ASSERT_EQ(runs.size(), 27u);  // twenty campaign levels, six missions, the whole campaign
  auto state = [&](const std::string& id) {
    MemoryStore s;
    storeStartState(selectRuns(runs, {id}).front(), nullptr, s);
    json j = json::object();
    for (const auto& [k, v] : s.entries()) j[k] = std::get<std::int32_t>(v);
    return j;
  };
  EXPECT_EQ(state("campaign-1"), json({{"NewLevels", 1}}));
  // Five levels of 1000 each: 5000 earned, the first rifle (3000) bought.
  const json sixth = {{"NewLevels", 6},  {"RedCircle", 5},  {"coins", 2500},   {"totalcash", 2000}, {"unlockgun1", 1},
                      {"Level2Lock", 1}, {"Level3Lock", 1}, {"Level4Lock", 1}, {"Level5Lock", 1},   {"Level8Lock", 1}};
  EXPECT_EQ(state("campaign-6"), sixth);
  // Mission 4 opens with campaign level 5 ("Level4Lock"): the same point of the campaign.
  EXPECT_EQ(state("mission-4"), sixth);
  EXPECT_EQ(state("mission-1"), json({{"NewLevels", 1}}));
  EXPECT_EQ(selectRuns(runs, {"Level2"}).size(), 2u);  // campaign level 1 and mission 2
  EXPECT_EQ(state("campaign"), json::object());        // the whole campaign starts from a fresh install
}

TEST(CertifyPlanTest, TheWholeCampaignsStoreAfterALevelIsItsRowsUpToThatLevel) {
  CertifyRun run;
  run.after = {{{"coins", 500}, {"NewLevels", 2}, {"Level3Lock", 1}},
               {{"coins", 1000}, {"NewLevels", 3}, {"Level2Lock", 1}},
               {{"coins", 1500}, {"NewLevels", 4}}};
  EXPECT_EQ(campaignStateAfter(run, 0),
            json({{"coins", nullptr}, {"NewLevels", nullptr}, {"Level3Lock", nullptr}, {"Level2Lock", nullptr}}));
  EXPECT_EQ(campaignStateAfter(run, 1),
            json({{"coins", 500}, {"NewLevels", 2}, {"Level3Lock", 1}, {"Level2Lock", nullptr}}));
  EXPECT_EQ(campaignStateAfter(run, 3),
            json({{"coins", 1500}, {"NewLevels", 4}, {"Level3Lock", 1}, {"Level2Lock", 1}}));
}

}  // namespace
}  // namespace sniper
