// The scene-rule table answering for every scene by name, the mission table, and how both agree with the level
// table and the build's scene list.
#include "game/state/scene_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/state/level_table.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/scene_registry.hpp"

namespace sniper {
namespace {

// "Soldier <2 now destroyed", "AatankWadi_1+AatankWadi_2 <1 +2s stays", "Lv6_Officer <1 +1s deactivated, Soldier1",
// or "" when the scene's escape point watches nothing.
std::string describe(const EscapeRule* e) {
  if (!e) return "";
  std::string out;
  for (std::string_view t : e->targets) {
    if (t.empty()) continue;
    if (!out.empty()) out += "+";
    out += t;
  }
  out += " <" + std::to_string(static_cast<int>(e->radius));
  out += e->failsAtOnce ? " now" : " +" + std::to_string(static_cast<int>(e->failDelay)) + "s";
  switch (e->then) {
    case EscapeRule::Target::Stays: out += " stays"; break;
    case EscapeRule::Target::Destroyed: out += " destroyed"; break;
    case EscapeRule::Target::Deactivated: out += " deactivated"; break;
  }
  if (!e->companion.empty()) out += ", " + std::string(e->companion);
  return out;
}

TEST(SceneRulesTest, EverySceneAnswersByName) {
  struct Row {
    const char* scene;
    int multiKillScore;
    bool headHitFails, enemyHitShowsBulletEffect, killWakesLevelScript, actionCameraSetsUpPresets;
    int droneDamage;
    bool hostageExecutionFails;
    const char* escape;
  };
  // clang-format off
  const Row rows[] = {
    // scene       multi  head   bulletFx wakes  camera drone hostage escape
    {"Splash",     0,     true,  true,    false, false, 0,    false,  ""},
    {"Menu",       0,     true,  true,    false, false, 0,    false,  ""},
    {"Level1",     0,     true,  true,    false, true,  3,    false,  "Soldier <2 now destroyed"},
    {"Level2",     0,     true,  true,    false, false, 1,    true,   "Driver <1 +2s stays"},
    {"Level3",     0,     false, true,    false, false, 3,    false,  "Driver <1 +2s stays"},
    {"Level4",     0,     true,  false,   false, true,  2,    false,  "AatankWadi_1+AatankWadi_2 <1 +2s stays"},
    {"Level5",     0,     true,  true,    false, false, 2,    false,  "Front_Back <1 +2s stays"},
    {"Level6",     0,     true,  true,    false, false, 0,    true,   "Lv6_Officer <1 +1s deactivated, Soldier1"},
    {"Level7",     0,     true,  true,    false, false, 0,    false,  ""},
    {"Level8",     0,     true,  true,    false, false, 0,    false,  ""},
    {"Level9",     1000,  true,  true,    false, false, 0,    false,  ""},
    {"Level10",    1000,  true,  true,    false, false, 0,    false,  ""},
    {"Level11",    0,     true,  true,    true,  false, 0,    false,  "Mafia Leader <1 +2s deactivated"},
    {"Level12",    2000,  true,  true,    false, false, 0,    false,  ""},
    {"Level13",    0,     true,  true,    false, false, 0,    false,  ""},
    {"Level14",    1000,  true,  true,    false, false, 0,    false,  ""},
    {"Level15",    0,     true,  true,    false, false, 0,    false,  ""},
    {"Level16",    0,     true,  true,    false, false, 0,    false,  ""},
    {"Level17",    1000,  true,  true,    false, false, 0,    false,  ""},
    {"Level18",    1000,  true,  true,    false, false, 0,    false,  ""},
    {"Level19",    0,     true,  true,    false, false, 0,    false,  ""},
    {"Level20",    0,     true,  true,    false, false, 0,    false,  ""},
    // Names outside the build play by the common rules; names are compared exactly.
    {"Range",      0,     true,  true,    false, false, 0,    false,  ""},
    {"level3",     0,     true,  true,    false, false, 0,    false,  ""},
    {"Level120",   0,     true,  true,    false, false, 0,    false,  ""},
    {"",           0,     true,  true,    false, false, 0,    false,  ""},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("scene '") + r.scene + "'");
    EXPECT_EQ(sceneRules::multiKillScore(r.scene), r.multiKillScore);
    EXPECT_EQ(sceneRules::isMultiKill(r.scene), r.multiKillScore > 0);
    EXPECT_EQ(sceneRules::headHitFails(r.scene), r.headHitFails);
    EXPECT_EQ(sceneRules::enemyHitShowsBulletEffect(r.scene), r.enemyHitShowsBulletEffect);
    EXPECT_EQ(sceneRules::killWakesLevelScript(r.scene), r.killWakesLevelScript);
    EXPECT_EQ(sceneRules::actionCameraSetsUpPresets(r.scene), r.actionCameraSetsUpPresets);
    EXPECT_EQ(sceneRules::droneDamage(r.scene), r.droneDamage);
    EXPECT_EQ(sceneRules::hostageExecutionFails(r.scene), r.hostageExecutionFails);
    EXPECT_EQ(describe(sceneRules::escape(r.scene)), r.escape);
  }
}

TEST(SceneRulesTest, RowsAreTheLevelScenesOfTheBuildInOrder) {
  const auto& rows = sceneRules::levelScenes();
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    const std::string_view name = sceneRules::levelSceneName(n);
    EXPECT_EQ(name, rows[static_cast<size_t>(n - 1)].scene);
    EXPECT_EQ(sceneBuildIndex(name), n + 1) << name;  // level scene n sits at build index n + 1
  }
  EXPECT_TRUE(sceneRules::levelSceneName(0).empty());
  EXPECT_TRUE(sceneRules::levelSceneName(21).empty());
}

// The rifle's last-kill rule and the score that completes the level are two views of one number: a multi-kill
// scene's shot is decisive one kill short of the target of the campaign level that plays it.
TEST(SceneRulesTest, MultiKillScoresAreOneKillShortOfTheCampaignTarget) {
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    const CampaignLevel* level = campaignLevel(n);
    ASSERT_NE(level, nullptr);
    const int lastKill = level->targetScore - 1000;
    EXPECT_EQ(sceneRules::multiKillScore(level->sceneName), lastKill) << level->sceneName;
    // The completion flag is the number of the scene played, up to 10.
    EXPECT_EQ(level->completionFlag, std::min(level->buildIndex - 1, 10)) << n;
  }
}

TEST(MissionTableTest, MissionsPlayTheirLevelScenesAndOpenInTurn) {
  const auto keyExists = [](std::string_view key) {
    return std::any_of(saved::kAllKeys.begin(), saved::kAllKeys.end(), [&](const auto& k) { return k.name == key; });
  };
  for (int n = 1; n <= kMissionCount; ++n) {
    const Mission* m = mission(n);
    ASSERT_NE(m, nullptr);
    SCOPED_TRACE("mission " + std::to_string(n));
    EXPECT_EQ(m->number, n);
    EXPECT_EQ(m->scene, sceneRules::levelSceneName(n));
    EXPECT_FALSE(m->startManager.empty());
    // A marker with a target zooms and briefs; mission 6 has neither.
    EXPECT_EQ(m->mapTarget.empty(), n == 6);
    EXPECT_EQ(m->fieldOfView > 0 && m->briefingDelay > 0, n != 6);
    if (n == 1) {
      EXPECT_TRUE(m->lockKey.empty());
      continue;
    }
    EXPECT_TRUE(keyExists(m->lockKey)) << m->lockKey;
    // Completing the campaign level that plays the previous mission's scene opens this one.
    const Mission* previous = mission(n - 1);
    bool opened = false;
    for (int c = 1; c <= kCampaignLevelCount; ++c) {
      if (campaignLevel(c)->sceneName == previous->scene) opened = campaignLevel(c)->lockKey == m->lockKey;
    }
    EXPECT_TRUE(opened) << m->lockKey;
  }
  EXPECT_EQ(mission(0), nullptr);
  EXPECT_EQ(mission(7), nullptr);
  EXPECT_EQ(mission(4)->fieldOfView, 50);
  EXPECT_EQ(mission(3)->mapTarget, "SoldierTarget3");
  EXPECT_EQ(mission(5)->startManager, "startmangaerlevelfive");
}

}  // namespace
}  // namespace sniper
