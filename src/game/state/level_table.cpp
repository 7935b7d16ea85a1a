#include "game/state/level_table.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/state/saturating.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/core/key_value_store.hpp"

namespace sniper {
namespace {

// Scenes the game never names (reached by index only) carry the build's own "LevelN" names. The completion flag
// is the number of the scene played, up to 10: the later scenes share the last flag. A scene that is built has its
// "built" flipped when it lands (a test holds the column to the scenes).
// clang-format off
constexpr std::array<CampaignLevel, kCampaignLevelCount> kLevels = {{
//   N  build  scene      target  lock key      flag  delay  sound waits  alarm on failure  logs kills  built
    {1,   3,  "Level2",   1000,  "Level3Lock",   2,    0,    true,        false,            true,        true},
    {2,   2,  "Level1",   1000,  "Level2Lock",   1,    1,    false,       false,            false,       true},
    {3,   8,  "Level7",   1000,  "Level8Lock",   7,    0,    true,        false,            false,       true},
    {4,   5,  "Level4",   1000,  "Level5Lock",   4,    0,    true,        false,            false,       true},
    {5,   4,  "Level3",   1000,  "Level4Lock",   3,    0,    true,        true,             false,       true},
    {6,   9,  "Level8",   1000,  "Level9Lock",   8,    0,    true,        false,            false,       true},
    {7,   6,  "Level5",   1000,  "Level6Lock",   5,    0,    true,        false,            false,       true},
    {8,  10,  "Level9",   2000,  "Level10Lock",  9,    0,    true,        false,            false,       true},
    {9,   7,  "Level6",   1000,  "Level7Lock",   6,    0,    true,        false,            false,       true},
    {10, 12,  "Level11",  1000,  "",            10,    0,    false,       false,            false,       true},
    {11, 11,  "Level10",  2000,  "",            10,    0,    false,       false,            false,       true},
    {12, 13,  "Level12",  3000,  "",            10,    0,    false,       false,            false,       true},
    {13, 14,  "Level13",  1000,  "",            10,    0,    false,       false,            false,       true},
    {14, 15,  "Level14",  2000,  "",            10,    0,    false,       false,            false,       true},
    {15, 16,  "Level15",  1000,  "",            10,    0,    false,       false,            false,       true},
    {16, 17,  "Level16",  1000,  "",            10,    0,    false,       false,            false,       true},
    {17, 18,  "Level17",  2000,  "",            10,    0,    false,       false,            false,       true},
    {18, 19,  "Level18",  2000,  "",            10,    0,    false,       false,            false,       true},
    {19, 20,  "Level19",  1000,  "",            10,    0,    false,       false,            false,       true},
    {20, 21,  "Level20",  1000,  "",            10,    0,    false,       false,            false,       true},
}};
// clang-format on

// The level controller indexes its ten completion flags with the flag column, and looks rows up by number.
static_assert(std::all_of(kLevels.begin(), kLevels.end(), [](const CampaignLevel& l) {
  return l.number == &l - kLevels.data() + 1 && l.completionFlag >= 1 && l.completionFlag <= 10;
}));

}  // namespace

const CampaignLevel* campaignLevel(int number) {
  // Row order carries the number: level n must sit at index n - 1, because the number field is not
  // searched.
  if (number < 1 || number > kCampaignLevelCount) return nullptr;
  return &kLevels[static_cast<size_t>(number - 1)];
}

int campaignBuildIndex(int number) {
  const CampaignLevel* l = campaignLevel(number);
  return l ? l->buildIndex : -1;
}

bool campaignLevelBuilt(int number) {
  const CampaignLevel* l = campaignLevel(number);
  return l && l->built;
}

Progression applyCampaignProgression(KeyValueStore& prefs) {
  // Saved as one: a "RedCircle" raised without its "NewLevels" would leave the campaign stuck on a replay.
  const KeyValueStore::Batch together(prefs);
  const int n = prefs.getInt(saved::kNewLevels);
  const int r = prefs.getInt(saved::kRedCircle);
  if (n == 1 && r < 1) {
    prefs.setInt(saved::kRedCircle, 1);
    prefs.setInt(saved::kNewLevels, 2);
    return Progression::FirstLevelCompleted;
  }
  if (r < n) {
    prefs.setInt(saved::kRedCircle, saturatingAdd(r, 1));
    prefs.setInt(saved::kNewLevels, saturatingAdd(n, 1));
    return Progression::NextLevelUnlocked;
  }
  return Progression::Replay;
}

namespace saved {

namespace {
// Steps of 0.071 added and taken away in float drift by a few millionths: a bar raised from silence three times and
// lowered three times stood at 0.0709999 and refused its last step down. The limits allow for that drift, and a
// step down that lands within it of silence is silence.
constexpr float kVolumeDrift = 1e-4f;

float volume(const KeyValueStore& prefs, std::string_view key) {
  if (!prefs.hasKey(key)) return 1;
  const float stored = prefs.getFloat(key);
  return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

float volumeStepUp(float value) {
  return value <= kVolumeRaiseLimit + kVolumeDrift ? std::min(1.0f, value + kVolumeStep) : value;
}
float volumeStepDown(float value) {
  if (value < kVolumeLowerLimit - kVolumeDrift) return value;
  const float lowered = value - kVolumeStep;
  return lowered < kVolumeDrift ? 0.0f : lowered;
}

float musicVolume(const KeyValueStore& prefs) { return volume(prefs, kMusic); }
float soundVolume(const KeyValueStore& prefs) { return volume(prefs, kSound); }

}  // namespace saved
}  // namespace sniper
