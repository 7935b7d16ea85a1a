// The frame rate a window run keeps to, in every scene.
#include <gtest/gtest.h>

#include "runner/window_platform.hpp"

namespace sniper::test {
namespace {

TEST(FramePacingTest, TheWorldsTargetThenTheDisplaysRefreshThenSixty) {
  const struct {
    int target, refresh, paced;
  } cases[] = {
      {60, 144, 60},   // a level: the rifle rig's rate, whatever the display
      {-1, 144, 144},  // a menu or the splash: the display's refresh
      {-1, 0, 60},     // a display that does not say
      {0, -5, 60},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pacedFrameRate(c.target, c.refresh), c.paced) << c.target << " " << c.refresh;
  }
}

TEST(FramePacingTest, WhileTheLevelStandsStillAFrameWaitsForThePlayerUpToTheStillRate) {
  const struct {
    int paced;
    bool still;
    double longest;
  } cases[] = {
      {60, false, 1.0 / 60},  // playing: the paced rate
      {60, true, 1.0 / kStillFrameRate},
      {144, true, 1.0 / kStillFrameRate},
      {5, true, 1.0 / 5},  // a display slower than the still rate keeps its own
      {0, false, 1.0},     // never a division by 0
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(longestFrameSeconds(c.paced, c.still), c.longest) << c.paced << " " << c.still;
  }
}

}  // namespace
}  // namespace sniper::test
