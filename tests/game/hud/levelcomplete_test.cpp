// The level-complete panel's campaign step, each time the panel is shown.
#include "game/hud/levelcomplete.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "game/state/saved_keys.hpp"
#include "platform/core/engine.hpp"

namespace sniper::test {
namespace {

// One starting pair of saved values, the pair expected after a single showing, and the console
// lines that tell which branch ran.
struct ProgressionCase {
  int newLevels, redCircle;
  int expectNewLevels, expectRedCircle;
  const char* branchLine;
  bool reportsRedCircle;
};

// The rows fix the rule: while RedCircle is below NewLevels both go up by one, as 4 and 3 become 5
// and 4. When RedCircle is equal or higher, as with 3 and 6, neither changes.
TEST(LevelcompleteTest, ShowingThePanelUnlocksTheNextLevelOnlyForTheNewestOne) {
  const std::array<ProgressionCase, 6> cases = {{
      {1, 0, 2, 1, "inside if condition", false},
      {4, 3, 5, 4, "inside else condition", true},
      {20, 19, 21, 20, "inside else condition", true},
      {3, 6, 3, 6, "inside else  of else condition", true},  // a replay
      {1, 1, 1, 1, "inside else  of else condition", true},
      {0, 0, 0, 0, "inside else  of else condition", true},
  }};
  for (const ProgressionCase& c : cases) {
    SCOPED_TRACE("NewLevels " + std::to_string(c.newLevels) + ", RedCircle " + std::to_string(c.redCircle));
    World world;
    world.prefs().setInt(saved::kNewLevels, c.newLevels);
    world.prefs().setInt(saved::kRedCircle, c.redCircle);
    GameObject& panel = world.createObject("Level Complete");
    // The panel is hidden before the component is added, so the empty console below proves that
    // adding it does not run the step.
    panel.setActive(false);
    panel.addComponent<Levelcomplete>();
    EXPECT_TRUE(world.consoleLines().empty());

    panel.setActive(true);
    EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), c.expectNewLevels);
    EXPECT_EQ(world.prefs().getInt(saved::kRedCircle), c.expectRedCircle);
    std::vector<std::string> expected = {c.branchLine};
    // The first branch prints its own line alone; the other two also report RedCircle, after the
    // branch line and with the updated value.
    if (c.reportsRedCircle) expected.push_back("complete values of RedCircle: " + std::to_string(c.expectRedCircle));
    EXPECT_EQ(world.consoleLines(), expected);
  }
}

TEST(LevelcompleteTest, EveryShowingOfThePanelAppliesTheStepAgain) {
  World world;
  world.prefs().setInt(saved::kNewLevels, 1);
  GameObject& panel = world.createObject("Level Complete");
  panel.setActive(false);
  panel.addComponent<Levelcomplete>();
  for (int shows = 0; shows < 3; ++shows) {
    // The step runs on activation, so the panel must be hidden again before it can count as
    // another showing. NewLevels and RedCircle go 1/0, 2/1, 3/2, 4/3.
    panel.setActive(true);
    panel.setActive(false);
  }
  // 1 -> 2 on the first showing; then RedCircle 1 < NewLevels 2 unlocks on each further one.
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 4);
  EXPECT_EQ(world.prefs().getInt(saved::kRedCircle), 3);
}

}  // namespace
}  // namespace sniper::test
