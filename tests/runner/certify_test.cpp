// sniper certify: the shipped campaign level 1 is proven winnable and failable while placeholders stay placeholders;
// and the runner itself reports as failed what should fail: a broken scene, a bot that cannot win in its time, a
// failure path that does not fail, a playable scene without cases. The start state of a run is what a player who
// got there has.
#include "runner/certify.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

TEST_F(CertifyTest, CampaignLevelOneWinsAndFailsAndAPlaceholderIsNeverAPass) {
  const fs::path sheet = dir / "sheet.png";
  ASSERT_EQ(certify({"campaign-1", "campaign-3", "--sheet", sheet.string()}), kExitOk) << out.str() << err.str();
  // One picture on the sheet: the playable run's, labelled underneath.
  EXPECT_EQ(pngSize(sheet), std::make_pair(8 + 480 + 8, 8 + 270 + 30 + 8));
  const json& one = run("campaign-1");
  EXPECT_EQ(one["status"], "pass") << one.dump(1);
  ASSERT_EQ(one["cases"].size(), 3u);  // the win, a civilian hit, the hostage
  for (const auto& c : one["cases"]) EXPECT_EQ(c["status"], "pass") << c.dump(1);
  EXPECT_EQ(run("campaign-3")["status"], "placeholder");
  EXPECT_EQ(report["summary"]["passed"], 1);
  EXPECT_EQ(report["summary"]["placeholders"], 1);
  EXPECT_NE(out.str().find("PLACEHOLDER  campaign-3"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("PASS         campaign-1"), std::string::npos) << out.str();
}

struct ShouldFail {
  const char* what;
  const char* cases;
  const char* problem;  // part of the reported problem
};

TEST_F(CertifyTest, ACaseThatShouldFailIsReportedFailed) {
  const ShouldFail table[] = {
      {"the bot has no time to win",
       R"({"format": 1, "runs": {"campaign-1": {"cases": [
           {"case": "win", "outcome": "win", "seconds": 0.5, "autoplay": true}]}}})",
       "UserInterface.levelCompBool is false, expected true"},
      {"a failure path that does not fail",
       R"({"format": 1, "runs": {"campaign-1": {"cases": [
           {"case": "civilian hit", "outcome": "fail", "seconds": 12, "script": ["9 aim \"Civilian Jogger\""]}]}}})",
       "UserInterface.levelFailBool is false, expected true"},
      {"a script line that cannot be carried out",
       R"({"format": 1, "runs": {"campaign-1": {"cases": [
           {"case": "civilian hit", "outcome": "fail", "seconds": 9, "script": ["8 aim Nobody"]}]}}})",
       "Nobody"},
      {"a playable scene without cases", R"({"format": 1, "runs": {}})", ""},
  };
  for (const ShouldFail& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(certify({"campaign-1"}, c.cases), kExitCertifyFailed) << out.str() << err.str();
    const json& r = run("campaign-1");
    EXPECT_EQ(r["status"], "fail") << r.dump(1);
    if (*c.problem) {
      ASSERT_EQ(r["cases"].size(), 1u);
      EXPECT_NE(r["cases"][0]["problems"].dump().find(c.problem), std::string::npos) << r.dump(1);
    } else {
      EXPECT_EQ(r["note"], "a playable scene with no cases");
    }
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
  EXPECT_EQ(certify({}, R"({"format": 1, "runs": {"campaign-21": {}}})"), kExitBadInput);
  EXPECT_NE(err.str().find("'runs/campaign-21': no such level run"), std::string::npos) << err.str();
  EXPECT_EQ(certify({}, R"({"format": 2, "runs": {}})"), kExitBadInput);
  EXPECT_NE(err.str().find("format"), std::string::npos) << err.str();
  EXPECT_EQ(certify({}, R"({"format": 1, "runs": {"campaign-1": {"cases": [{"case": "win", "seconds": 5}]}}})"),
            kExitBadInput);
  EXPECT_NE(err.str().find("needs an \"outcome\""), std::string::npos) << err.str();
}

TEST(CertifyPlanTest, ARunStartsFromWhatAPlayerWhoGotThereHas) {
  const auto runs = levelRuns();
  ASSERT_EQ(runs.size(), 26u);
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
}

}  // namespace
}  // namespace sniper
