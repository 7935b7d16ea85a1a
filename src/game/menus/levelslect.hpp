// The level-select buttons: campaign levels 1..RedCircle+1 are playable; the others are locked behind a ring.
// Until every level's scene is built, each button's note says which levels are not built yet, and a built level that
// the campaign cannot reach past them says which mission plays it (the hint line says so in full: "LEVELS 3 AND 4
// ARE NOT BUILT YET - PLAY LEVEL 5 AS MISSION 3 UNDER MISSIONS"). A press on a level not built still loads its
// notice; the loading screen shows no full-screen ad before it (LoadingNew).
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class levelslect : public Component {
 public:
  std::vector<Ref<GameObject>> lvlss;  // one button per campaign level (index i = level i + 1)
  std::vector<Ref<GameObject>> Rings;  // the lock ring over each button
  std::vector<Ref<Text>> notes;        // optional: a short note on each button ("NOT BUILT", "MISSION 3"), same index
  Ref<Text> hint;                      // optional: one line under the pages for a level played as a mission

  void start() override;

  // The note of campaign level `number` for a player whose "RedCircle" is `redCircle` (empty: none), and the hint.
  static std::string noteOf(int number, int redCircle);
  static std::string hintFor(int redCircle);
};

}  // namespace sniper
