// The render-scale setting as the player writes it, and the governor of the automatic mode on made-up frame times.
#include "platform/render/render_scale.hpp"

#include <gtest/gtest.h>

namespace sniper::render {
namespace {

constexpr double kBudget = 1.0 / 60;

TEST(RenderScaleSettingTest, ReadsAutoOrAScaleInRangeAndWritesItBack) {
  struct Case {
    const char* text;
    bool ok;
    bool automatic;
    float scale;
  };
  const Case cases[] = {
      {"auto", true, true, 1.0f}, {"0.5", true, false, 0.5f}, {"1", true, false, 1.0f}, {"0.75", true, false, 0.75f},
      {"0.49", false, false, 0},  {"1.01", false, false, 0},  {"", false, false, 0},    {"nan", false, false, 0},
      {"0.5x", false, false, 0},  {"AUTO", false, false, 0},  {"-1", false, false, 0},
  };
  for (const Case& c : cases) {
    const auto s = RenderScaleSetting::parse(c.text);
    ASSERT_EQ(s.has_value(), c.ok) << c.text;
    if (!s) continue;
    EXPECT_EQ(s->automatic, c.automatic) << c.text;
    if (!c.automatic) EXPECT_FLOAT_EQ(s->scale, c.scale) << c.text;
    EXPECT_EQ(RenderScaleSetting::parse(s->toString()), s) << c.text;
  }
}

void frames(RenderScaleGovernor& g, double frame, int count) {
  for (int i = 0; i < count; ++i) g.update(frame, kBudget);
}

// Feeds `seconds` of frames of `frame` seconds each.
float run(RenderScaleGovernor& g, double frame, double seconds) {
  for (double t = 0; t < seconds; t += frame) g.update(frame, kBudget);
  return g.scale();
}

TEST(RenderScaleGovernorTest, SlowFramesLowerTheScaleDownToTheFloorAndFastOnesRaiseIt) {
  RenderScaleGovernor g;
  EXPECT_FLOAT_EQ(g.scale(), 1.0f);
  // Twice the budget: the pixel count must halve, so the scale heads for about 0.7 within the first half second.
  run(g, 2 * kBudget, 0.55);
  EXPECT_LT(g.scale(), 0.75f);
  EXPECT_GT(g.scale(), 0.65f);
  // Hopelessly slow: never below the floor.
  run(g, 0.2, 5.0);
  EXPECT_FLOAT_EQ(g.scale(), kMinRenderScale);
  // Much faster than the budget (no pacing): back to full scale.
  run(g, kBudget * 0.3, 2.0);
  EXPECT_FLOAT_EQ(g.scale(), 1.0f);
}

TEST(RenderScaleGovernorTest, OnBudgetItTriesAStepUpAndBacksOffWhenThatMisses) {
  RenderScaleGovernor g;
  frames(g, 1.3 * kBudget, 24);  // one half-second window
  const float settled = g.scale();
  ASSERT_LT(settled, 1.0f);
  // Paced frames right on budget: after two seconds it tries one step up.
  frames(g, kBudget, 125);
  EXPECT_NEAR(g.scale(), settled + RenderScaleGovernor::kStep, 1e-4);
  // The step was too much: frames miss again and it steps back down; the next try waits twice as long.
  frames(g, 1.15 * kBudget, 30);
  EXPECT_NEAR(g.scale(), settled, 1e-4);
  frames(g, kBudget, 125);
  EXPECT_NEAR(g.scale(), settled, 1e-4);
  frames(g, kBudget, 125);
  EXPECT_NEAR(g.scale(), settled + RenderScaleGovernor::kStep, 1e-4);
}

TEST(RenderScaleGovernorTest, StallsAndNonsenseAreNotCounted) {
  RenderScaleGovernor g;
  for (int i = 0; i < 20; ++i) g.update(0.5, kBudget);  // a scene load
  g.update(-1, kBudget);
  g.update(kBudget, 0);
  EXPECT_FLOAT_EQ(g.scale(), 1.0f);
  run(g, 2 * kBudget, 0.6);
  ASSERT_LT(g.scale(), 1.0f);
  g.reset();
  EXPECT_FLOAT_EQ(g.scale(), 1.0f);
}

}  // namespace
}  // namespace sniper::render
