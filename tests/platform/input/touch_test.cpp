// Touch phases, positions and deltas across frames, and the primary finger acting as the pointer.
#include <ostream>

#include "input_fixture.hpp"

namespace sniper::test {
namespace {

using P = TouchPhase;

struct Inject {
  int id;
  P phase;
  Vec2 pos;
};
struct Expect {
  int id;
  P phase;
  Vec2 pos;
  Vec2 delta;
};
struct Frame {
  std::vector<Inject> inject;
  std::vector<Expect> expect;  // every listed touch, in order, after the frame's beginFrame
};
struct Scenario {
  const char* name;
  std::vector<Frame> frames;
};

std::ostream& operator<<(std::ostream& os, const Scenario& s) { return os << s.name; }

class TouchPhases : public InputTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(TouchPhases, FramesShowTheExpectedTouches) {
  const Scenario& s = GetParam();
  for (size_t f = 0; f < s.frames.size(); ++f) {
    for (const Inject& i : s.frames[f].inject) input.injectTouch(i.id, i.phase, i.pos);
    step();
    const auto& want = s.frames[f].expect;
    ASSERT_EQ(input.touchCount(), static_cast<int>(want.size())) << "frame " << f + 1;
    for (size_t t = 0; t < want.size(); ++t) {
      const Touch& got = input.touch(static_cast<int>(t));
      SCOPED_TRACE("frame " + std::to_string(f + 1) + ", touch " + std::to_string(t));
      EXPECT_EQ(got.fingerId, want[t].id);
      EXPECT_EQ(touchPhaseName(got.phase), touchPhaseName(want[t].phase));
      EXPECT_EQ(got.position, want[t].pos);
      EXPECT_EQ(got.deltaPosition, want[t].delta);
    }
  }
}

const Vec2 kZero{0, 0};

INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhases,
    ::testing::Values(
        Scenario{"OneFingerLife",
                 {{{{0, P::Began, {100, 200}}}, {{0, P::Began, {100, 200}, kZero}}},
                  {{}, {{0, P::Stationary, {100, 200}, kZero}}},
                  {{{0, P::Moved, {150, 200}}}, {{0, P::Moved, {150, 200}, {50, 0}}}},
                  // Several moves within one frame add up to one Moved.
                  {{{0, P::Moved, {150, 260}}, {0, P::Moved, {160, 270}}}, {{0, P::Moved, {160, 270}, {10, 70}}}},
                  // A move to where it already is reads as resting.
                  {{{0, P::Moved, {160, 270}}}, {{0, P::Stationary, {160, 270}, kZero}}},
                  {{{0, P::Ended, {160, 270}}}, {{0, P::Ended, {160, 270}, kZero}}},
                  {{}, {}}}},
        Scenario{"LiftsWhereItEnds",
                 {{{{0, P::Began, {0, 0}}}, {{0, P::Began, {0, 0}, kZero}}},
                  {{{0, P::Ended, {10, 5}}}, {{0, P::Ended, {10, 5}, {10, 5}}}},
                  {{}, {}}}},
        Scenario{"TwoFingersInLandingOrder",
                 {{{{1, P::Began, {10, 10}}}, {{1, P::Began, {10, 10}, kZero}}},
                  {{{0, P::Began, {50, 50}}, {1, P::Moved, {20, 10}}},
                   {{1, P::Moved, {20, 10}, {10, 0}}, {0, P::Began, {50, 50}, kZero}}},
                  {{{1, P::Ended, {20, 10}}}, {{1, P::Ended, {20, 10}, kZero}, {0, P::Stationary, {50, 50}, kZero}}},
                  {{}, {{0, P::Stationary, {50, 50}, kZero}}}}},
        Scenario{"LandAndLiftInOneFrame",
                 {{{{0, P::Began, {5, 5}}, {0, P::Ended, {5, 5}}}, {{0, P::Began, {5, 5}, kZero}}},
                  {{}, {{0, P::Ended, {5, 5}, kZero}}},
                  {{}, {}}}},
        Scenario{"LandAndMoveInOneFrame",
                 {{{{0, P::Began, {0, 0}}, {0, P::Moved, {30, 0}}}, {{0, P::Began, {0, 0}, kZero}}},
                  {{}, {{0, P::Moved, {30, 0}, {30, 0}}}},
                  {{}, {{0, P::Stationary, {30, 0}, kZero}}}}},
        // Whatever was queued after a held-back event waits with it, so order is kept.
        // (Finger 5 holds the pointer, so only touch edges are in play.)
        Scenario{
            "HeldBackTapDelaysWhatFollows",
            {{{{5, P::Began, {50, 50}}}, {{5, P::Began, {50, 50}, kZero}}},
             {{{0, P::Began, {1, 1}}, {0, P::Ended, {1, 1}}, {1, P::Began, {9, 9}}},
              {{5, P::Stationary, {50, 50}, kZero}, {0, P::Began, {1, 1}, kZero}}},
             {{}, {{5, P::Stationary, {50, 50}, kZero}, {0, P::Ended, {1, 1}, kZero}, {1, P::Began, {9, 9}, kZero}}},
             {{}, {{5, P::Stationary, {50, 50}, kZero}, {1, P::Stationary, {9, 9}, kZero}}}}},
        // The pointer's button went up with finger 0, so finger 1 cannot press it again until the next frame.
        Scenario{
            "PointerHandoverWaitsAFrame",
            {{{{0, P::Began, {1, 1}}, {0, P::Ended, {1, 1}}, {1, P::Began, {9, 9}}}, {{0, P::Began, {1, 1}, kZero}}},
             {{}, {{0, P::Ended, {1, 1}, kZero}}},
             {{}, {{1, P::Began, {9, 9}, kZero}}}}},
        Scenario{"LiftAndLandAgainInOneFrame",
                 {{{{0, P::Began, {1, 1}}}, {{0, P::Began, {1, 1}, kZero}}},
                  {{{0, P::Ended, {1, 1}}, {0, P::Began, {300, 300}}}, {{0, P::Ended, {1, 1}, kZero}}},
                  {{}, {{0, P::Began, {300, 300}, kZero}}}}},
        Scenario{"Canceled",
                 {{{{2, P::Began, {7, 8}}}, {{2, P::Began, {7, 8}, kZero}}},
                  {{{2, P::Canceled, {7, 8}}}, {{2, P::Canceled, {7, 8}, kZero}}},
                  {{}, {}}}},
        // Robustness for scripts: a finger reported moving or resting without landing lands; lifting a finger that
        // is not down does nothing; Began for a finger already down moves it.
        Scenario{"OddScriptEvents",
                 {{{{3, P::Moved, {1, 2}}, {4, P::Ended, {0, 0}}, {5, P::Stationary, {4, 4}}},
                   {{3, P::Began, {1, 2}, kZero}, {5, P::Began, {4, 4}, kZero}}},
                  {{{3, P::Began, {6, 2}}}, {{3, P::Moved, {6, 2}, {5, 0}}, {5, P::Stationary, {4, 4}, kZero}}}}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(InputTest, TouchDeltaTimeIsRealTimeSinceItLastMoved) {
  world.setTimeScale(0);  // input runs on real time, so a paused game still reads fingers
  input.injectTouch(0, P::Began, {0, 0});
  step();
  EXPECT_FLOAT_EQ(input.touch(0).deltaTime, 0);
  step(2);
  input.injectTouch(0, P::Moved, {10, 0});
  step();
  EXPECT_NEAR(input.touch(0).deltaTime, 3 * kFrame, 1e-5);
  input.injectTouch(0, P::Moved, {20, 0});
  step();
  EXPECT_NEAR(input.touch(0).deltaTime, kFrame, 1e-5);
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUp) {
  auto tap = [&](Vec2 at) {
    input.injectTouch(0, P::Began, at);
    input.injectTouch(0, P::Ended, at);
    step();
    const int count = input.touch(0).tapCount;
    step();
    return count;
  };
  EXPECT_EQ(tap({100, 100}), 1);
  EXPECT_EQ(tap({105, 100}), 2);
  EXPECT_EQ(tap({300, 100}), 1);  // elsewhere: a new first tap
  step(10);                       // a second later
  EXPECT_EQ(tap({300, 100}), 1);
}

TEST_F(InputTest, FirstFingerIsThePrimaryPointer) {
  input.injectTouch(0, P::Began, {100, 50});
  step();
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_TRUE(input.getMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(100, 50));
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0);  // landing is a jump, not a movement

  input.injectTouch(1, P::Began, {400, 400});  // a second finger does not take the pointer
  input.injectTouch(0, P::Moved, {120, 50});
  step();
  EXPECT_FALSE(input.getMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), Vec2(120, 50));
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 2);  // 20 pixels × 0.1

  input.injectTouch(0, P::Ended, {120, 50});
  step();
  EXPECT_TRUE(input.getMouseButtonUp(0));
  EXPECT_FALSE(input.getMouseButton(0));
  step();
  EXPECT_FALSE(input.getMouseButtonUp(0));
  EXPECT_FALSE(input.getMouseButton(0));  // finger 1 landed while the pointer was taken: it stays a plain touch
}

// A layer that takes the screen (a full-screen ad) keeps its touches from the game: the finger that was down and
// the one that lands while it is on stay away from touches() and pointer button 0 up to and including their
// release, after the layer has gone; the layer's own widgets see every touch; a touch landing later is the game's.
TEST_F(InputTest, WithheldTouchesStayWithheldUntilTheyLift) {
  input.injectTouch(0, P::Began, {100, 50});
  step();
  input.withholdTouches(true);
  input.injectTouch(1, P::Began, {400, 400});
  step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.allTouches().size(), 2u);
  EXPECT_FALSE(input.getMouseButton(0)) << "the primary finger is withheld as the pointer too";

  input.injectTouch(1, P::Ended, {400, 400});
  step();
  input.withholdTouches(false);  // the release closed the layer, in the frame it came
  EXPECT_EQ(input.touchCount(), 0) << "the closing touch's release never reaches the game";
  input.injectTouch(0, P::Ended, {100, 50});
  step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.getMouseButtonUp(0));

  input.injectTouch(2, P::Began, {300, 300});
  step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).fingerId, 2);
  EXPECT_TRUE(input.getMouseButtonDown(0)) << "a new finger is the game's pointer again";

  input.withholdTouches(true);  // the desktop mouse is withheld alike
  input.injectTouch(2, P::Ended, {300, 300});
  step();
  input.withholdTouches(false);
  EXPECT_FALSE(input.getMouseButtonUp(0));
  ASSERT_TRUE(input.injectMouseButton(0, true, {200, 200}));
  step();
  EXPECT_TRUE(input.getMouseButtonDown(0));
}

TEST(InputPhaseNames, ScriptWordsMapToPhases) {
  EXPECT_EQ(touchPhaseFromName("began"), TouchPhase::Began);
  EXPECT_EQ(touchPhaseFromName("Stationary"), TouchPhase::Stationary);
  EXPECT_EQ(touchPhaseFromName("cancelled"), TouchPhase::Canceled);
  EXPECT_EQ(touchPhaseFromName("canceled"), TouchPhase::Canceled);
  EXPECT_EQ(touchPhaseFromName("lifted"), std::nullopt);
}

TEST_F(InputTest, CurrentFindsTheServiceOfTheRunningWorld) {
  EXPECT_EQ(Input::current(), &input);
  EXPECT_EQ(world.system<Input>(), &input);
}

// A flood of fingers: the first kMaxTouches are down, the rest are ignored until one lifts, whatever their source.
TEST_F(InputTest, NoMoreThanTheMostFingersAreDownAtOnce) {
  for (int id = 0; id < 3 * Input::kMaxTouches; ++id) input.injectTouch(id, P::Began, {10, 10});
  step();
  ASSERT_EQ(input.touchCount(), Input::kMaxTouches);
  EXPECT_EQ(input.touch(Input::kMaxTouches - 1).fingerId, Input::kMaxTouches - 1);
  input.injectTouch(Input::kMaxTouches + 5, P::Moved, {20, 20});  // not down, and no room to land
  input.injectTouch(0, P::Ended, {10, 10});
  step();
  EXPECT_EQ(input.touchCount(), Input::kMaxTouches);
  input.injectTouch(Input::kMaxTouches + 5, P::Began, {30, 30});
  step();
  ASSERT_EQ(input.touchCount(), Input::kMaxTouches);
  EXPECT_EQ(input.touch(Input::kMaxTouches - 1).fingerId, Input::kMaxTouches + 5);
  EXPECT_EQ(input.pendingEvents(), 0u);
}

}  // namespace
}  // namespace sniper::test
