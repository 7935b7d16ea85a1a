// The campaign's twenty levels: which scene each plays (by build index), the score that completes it, the mission
// lock it opens, and the rules the level controller keys on the stored campaign level number ("NewLevels") rather
// than on the scene; and the progression rule applied when a level-complete panel is shown. A scene started from
// the mission menu follows the row of its own scene instead (campaign_level_played.hpp). The rules keyed on the
// scene are scene_rules.hpp.
#pragma once

#include <string_view>

namespace sniper {

class KeyValueStore;

struct CampaignLevel {
  int number;                  // "NewLevels", 1..20
  int buildIndex;              // the scene the loading screen loads
  std::string_view sceneName;  // the scene's name in our build (the game names only some of them)
  int targetScore;             // UserInterface.score that completes it (1000 per scored kill)
  std::string_view lockKey;    // saved key written 1 on completion, or empty
  int completionFlag;          // N of the flag UserInterface.levelNcomplete the completion sets, 1..10
  float completionDelay;       // seconds from the completing kill to the start of completion
  bool completionSoundWaits;   // the jingle comes a second into completion, over the death, not at once
  bool alarmOnFailure;         // a failure raises the alarm before the failed panel shows
  bool logsScoredKills;        // every scored kill writes a console line
  bool built;                  // its scene is built, not the stand-in that says it is not (LevelNotBuilt)
};

inline constexpr int kCampaignLevelCount = 20;

// The level with that number, or null outside 1..20 (a stored number outside the table loads and scores nothing).
const CampaignLevel* campaignLevel(int number);
// Build index to load for a campaign level number, or -1 for none.
int campaignBuildIndex(int number);
// The level with that number has its scene built.
bool campaignLevelBuilt(int number);

// What the progression rule did.
enum class Progression { FirstLevelCompleted, NextLevelUnlocked, Replay };

// Applied each time the level-complete panel shows, with N = "NewLevels" and R = "RedCircle":
//   N = 1 and R < 1: RedCircle = 1, NewLevels = 2;   else R < N: RedCircle = R + 1, NewLevels = N + 1;   else nothing.
Progression applyCampaignProgression(KeyValueStore& prefs);

}  // namespace sniper
