// Saved keys, the level table, the progression rule, the volume steps and the shared level-state flags.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "game/ambient/disable_blood.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/core/engine.hpp"

namespace sniper {
namespace {

// Pins fixed data and pure rules: which scene each campaign level plays, how completing a level
// moves the saved progress, where the volume steps stop, what an empty store returns and which
// static flags the Registry knows. Most checks need no World, only a MemoryStore or the Registry.
// The saved-key names and level numbers tie these tables together, so a change in one usually has
// to be matched here.
TEST(LevelTableTest, EveryLevelPlaysTheSceneAtItsBuildIndex) {
  // Entry n - 1 belongs to level n, and the order is deliberately not rising: level 1 plays build
  // index 3, level 2 index 2, level 3 index 8.
  const int expected[] = {3, 2, 8, 5, 4, 9, 6, 10, 7, 12, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  std::set<int> indices;
  for (int n = 1; n <= kCampaignLevelCount; ++n) {
    const CampaignLevel* l = campaignLevel(n);
    // Stops the test here, since the next lines dereference the pointer.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->buildIndex, expected[n - 1]) << n;
    EXPECT_EQ(sceneNameAt(l->buildIndex), l->sceneName) << n;
    indices.insert(l->buildIndex);
  }
  EXPECT_EQ(indices.size(), 20u);  // every level scene once
  EXPECT_EQ(campaignLevel(8)->targetScore, 2000);
  EXPECT_EQ(campaignLevel(12)->targetScore, 3000);
  EXPECT_EQ(campaignLevel(2)->lockKey, "Level2Lock");
  EXPECT_TRUE(campaignLevel(10)->lockKey.empty());
  // Level numbers run from 1 to 20; outside them the lookup gives null and the build index gives
  // -1.
  EXPECT_EQ(campaignLevel(0), nullptr);
  EXPECT_EQ(campaignBuildIndex(21), -1);
}

TEST(LevelTableTest, ProgressionOnCompletion) {
  struct Case {
    int newLevels, redCircle;
    Progression result;
    int newLevelsAfter, redCircleAfter;
  } cases[] = {
      {1, 0, Progression::FirstLevelCompleted, 2, 1},  // first completion of level 1
      {1, 1, Progression::Replay, 1, 1},               // replaying level 1 later
      {2, 1, Progression::NextLevelUnlocked, 3, 2},
      {20, 19, Progression::NextLevelUnlocked, 21, 20},  // the last level: all twenty buttons playable
      {5, 9, Progression::Replay, 5, 9},
      // Stored values are never validated; the largest one stays where it is instead of wrapping.
      {INT32_MAX, 0, Progression::NextLevelUnlocked, INT32_MAX, 1},
  };
  for (const auto& c : cases) {
    MemoryStore prefs;
    prefs.setInt(saved::kNewLevels, c.newLevels);
    prefs.setInt(saved::kRedCircle, c.redCircle);
    EXPECT_EQ(applyCampaignProgression(prefs), c.result);
    EXPECT_EQ(prefs.getInt(saved::kNewLevels), c.newLevelsAfter);
    EXPECT_EQ(prefs.getInt(saved::kRedCircle), c.redCircleAfter);
  }
}

TEST(SavedKeysTest, VolumeStepsStopAtTheirLimits) {
  float v = 0;
  // Each step is 0.071, and 14 of them make 0.994. A fifteenth would pass 1, so the value is
  // returned unchanged, not raised to 1. Downwards the same steps end at 0.006.
  for (int i = 0; i < 14; ++i) v = saved::volumeStepUp(v);
  EXPECT_NEAR(v, 0.994f, 1e-4f);
  EXPECT_EQ(saved::volumeStepUp(v), v);
  v = 1;
  for (int i = 0; i < 14; ++i) v = saved::volumeStepDown(v);
  EXPECT_NEAR(v, 0.006f, 1e-4f);
  EXPECT_EQ(saved::volumeStepDown(v), v);
}

TEST(SavedKeysTest, AVolumeSteppedUpFromSilenceAndDownAsOftenIsSilentAgain) {
  for (int steps = 1; steps <= 14; ++steps) {
    float v = 0;
    for (int i = 0; i < steps; ++i) v = saved::volumeStepUp(v);
    for (int i = 0; i < steps; ++i) v = saved::volumeStepDown(v);
    EXPECT_EQ(v, 0) << steps << " steps";
  }
}

// The volumes the game plays at: full until saved, then what was saved; an odd stored value keeps to 0..1.
TEST(SavedKeysTest, VolumesNeverSavedPlayFullAndSavedOnesAsSaved) {
  struct Case {
    float stored;  // NaN: never saved
    float played;
  };
  const float never = std::nanf("");
  for (const Case& c : {Case{never, 1}, Case{0, 0}, Case{0.429f, 0.429f}, Case{1, 1}, Case{7, 1}, Case{-2, 0},
                        Case{std::numeric_limits<float>::infinity(), 1}}) {
    MemoryStore prefs;
    if (!std::isnan(c.stored)) {
      prefs.setFloat(saved::kMusic, c.stored);
      prefs.setFloat(saved::kSound, c.stored);
    }
    EXPECT_FLOAT_EQ(saved::musicVolume(prefs), c.played) << c.stored;
    EXPECT_FLOAT_EQ(saved::soundVolume(prefs), c.played) << c.stored;
  }
  MemoryStore prefs;
  prefs.setFloat(saved::kMusic, std::nanf(""));  // a damaged store
  EXPECT_FLOAT_EQ(saved::musicVolume(prefs), 1);
  EXPECT_FLOAT_EQ(saved::soundVolume(prefs), 1) << "the other volume was never saved";
}

TEST(SavedKeysTest, AFreshStoreReadsTheDocumentedDefaults) {
  MemoryStore prefs;
  std::set<std::string_view> names;
  for (const auto& k : saved::kAllKeys) {
    names.insert(k.name);
    if (k.type == saved::KeyType::Int)
      EXPECT_EQ(prefs.getInt(k.name), static_cast<int>(k.absent));
    else
      EXPECT_EQ(prefs.getFloat(k.name), k.absent);
  }
  EXPECT_EQ(names.size(), saved::kAllKeys.size());
  EXPECT_FALSE(prefs.hasKey(saved::kOnce));
  EXPECT_EQ(saved::kAutoFireMode, 0);
}

TEST(SharedFlagsTest, ProgramStartValuesAndReset) {
  Registry& r = Registry::get();
  auto value = [&](const std::string& name) {
    for (const auto& s : r.statics()) {
      if (s.name == name) return s.save();
    }
    return Json("missing");
  };
  EXPECT_EQ(value("DisableBlood.blood2"), true);
  EXPECT_EQ(value("DisableBlood.blood"), false);
  EXPECT_EQ(value("UserInterface.healthOfPlayer"), 100);
  EXPECT_EQ(value("UserInterface.instance"), nullptr);
  EXPECT_EQ(value("GunHanddle.gunnumber"), 0);
  for (const char* name :
       {"UserInterface.level1complete", "UserInterface.level10complete", "Gun.enemyDeathConform", "Gun.isBullet1",
        "Gun.Zooming", "GunHanddle.Insatnce", "Hit_Body.civiliankillsound", "Hit_Head.civiliankillsound",
        "Hit_Normal.attackoncar", "EndPoint.enemyescape", "CheckEnd.touchbody", "dronebulletmanage.dronebulletkilled",
        "Level9Manager.policeDeath", "LEVEL11SCRIPT.instance", "UserInterface.CautionBool", "UserInterface.check"}) {
    EXPECT_NE(value(name), Json("missing")) << name;
  }
  UserInterface::score = 3000;
  DisableBlood::blood2 = false;
  GunHanddle::gunnumber = 4;
  r.resetStatics();
  EXPECT_EQ(UserInterface::score, 0);
  EXPECT_TRUE(DisableBlood::blood2);
  EXPECT_EQ(GunHanddle::gunnumber, 0);
}

}  // namespace
}  // namespace sniper
