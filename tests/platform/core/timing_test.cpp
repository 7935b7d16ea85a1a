// Delayed calls and sequences against the time scale, deactivation and destruction; the random generator.
#include <gtest/gtest.h>

#include <set>

#include "probe.hpp"

namespace sniper::test {
namespace {

// Time moves here only by stepping the world with a fixed frame time, so the tests do not depend
// on the clock. The seconds given are real ones; the world's time scale decides how much game time
// they make. Delayed calls are counted by the Probe component, and sequences count their own
// progress in an int that belongs to the test. The random generator is tested without a world.
void run(World& w, float seconds, float dt = 0.01f) {
  // Adding a half rounds to the nearest frame; a quotient just under a whole number would
  // otherwise lose one.
  const int frames = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < frames; ++i) w.step(dt);
}

TEST_F(CoreTest, InvokeRunsOnceAfterItsDelayInGameTime) {
  auto& p = world.createObject("A").addComponent<Probe>();
  p.invoke("Tick", 1.0f);
  world.setTimeScale(0.5f);
  run(world, 1.9f);  // 0.95 s of game time
  EXPECT_EQ(p.count, 0);
  // These 0.2 s add 0.1 s of game time and bring it to 1.05 s, past the delay.
  run(world, 0.2f);
  EXPECT_EQ(p.count, 1);
  run(world, 5);
  EXPECT_EQ(p.count, 1);
}

TEST_F(CoreTest, InvokeWaitsWhileTimeIsFrozen) {
  auto& p = world.createObject("A").addComponent<Probe>();
  p.invoke("Tick", 0.1f);
  world.setTimeScale(0);
  run(world, 3);
  EXPECT_EQ(p.count, 0);
  world.setTimeScale(1);
  run(world, 0.2f);
  EXPECT_EQ(p.count, 1);
}

TEST_F(CoreTest, RepeatingInvokeAndCancel) {
  auto& p = world.createObject("A").addComponent<Probe>();
  p.invokeRepeating("Tick", 1.0f, 0.5f);
  // The extra 0.05 s keeps rounding in the summed frame times from pushing the third call out of
  // the run.
  run(world, 2.05f);  // at 1.0, 1.5, 2.0
  EXPECT_EQ(p.count, 3);
  EXPECT_TRUE(p.isInvoking("Tick"));
  p.cancelInvoke();
  EXPECT_FALSE(p.isInvoking("Tick"));
  run(world, 2);
  EXPECT_EQ(p.count, 3);
}

TEST_F(CoreTest, InvokeGoesOnWhileInactiveAndDiesWithTheComponent) {
  auto& o = world.createObject("A");
  auto& p = o.addComponent<Probe>();
  p.invoke("Tick", 0.5f);
  // Deactivating the object leaves a delayed call pending, while it stops a sequence, as a later
  // test shows.
  o.setActive(false);
  run(world, 0.6f);
  EXPECT_EQ(p.count, 1);

  auto& o2 = world.createObject("B");
  o2.addComponent<Probe>().invoke("Tick", 0.5f);
  // The class-wide count is used because the component's own count cannot be read once it is
  // destroyed.
  const int before = Probe::calls;
  world.destroy(&o2);
  run(world, 1);
  EXPECT_EQ(Probe::calls, before);
}

TEST_F(CoreTest, InvokeOfAnUnknownOperationIsRefused) {
  std::vector<std::string> diags;
  ScopedDiagSink sink([&](std::string_view, std::string_view m) { diags.emplace_back(m); });
  auto& p = world.createObject("A").addComponent<Probe>();
  p.invoke("Nope", 0);
  EXPECT_FALSE(p.isInvoking("Nope"));
  ASSERT_EQ(diags.size(), 1u);
  EXPECT_NE(diags[0].find("Nope"), std::string::npos);
}

// The coroutine keeps a reference to n, so the caller's int must outlive it. The count reads 1
// after the start, 2 after the wait and 3 a frame later.
Sequence countSteps(int& n, float wait) {
  ++n;
  co_await waitSeconds(wait);
  ++n;
  co_await nextFrame();
  ++n;
}

TEST_F(CoreTest, SequenceRunsToItsFirstWaitAtOnceThenWaitsGameTime) {
  auto& p = world.createObject("A").addComponent<Probe>();
  int n = 0;
  p.startSequence(countSteps(n, 4));
  EXPECT_EQ(n, 1);
  world.setTimeScale(0.5f);
  // At half speed 7.9 s make 3.95 s of game time, just short of the wait of 4.
  run(world, 7.9f);
  EXPECT_EQ(n, 1);
  int frames = 0;
  // The remaining 0.05 s take about ten frames of 0.005 s each, and the check below allows one
  // more for rounding. The limit of 100 stops the loop if the sequence does not wake.
  while (n == 1 && frames < 100) {
    world.step(0.01f);
    ++frames;
  }
  EXPECT_EQ(n, 2);
  EXPECT_LE(frames, 11);
  world.step(0.01f);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(CoreTest, SequenceStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  auto& o = world.createObject("A");
  auto& p = o.addComponent<Probe>();
  int n = 0;
  p.startSequence(countSteps(n, 1));
  o.setActive(false);
  // Switching the object back on does not revive the sequence, even with no frame in between.
  o.setActive(true);
  run(world, 2);
  EXPECT_EQ(n, 1);

  int m = 0;
  p.startSequence(countSteps(m, 1));
  world.destroy(&o);
  run(world, 2);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(world.runningSequences(), 0u);
}

TEST(SequenceLifetimeTest, AWorldEndsCleanlyRightAfterASequenceWasStopped) {
  // The world is held by pointer so that it can be ended at a chosen moment, with no step after
  // the stop.
  auto world = std::make_unique<World>();
  auto& o = world->createObject("A");
  auto& p = o.addComponent<Probe>();
  int n = 0;
  p.startSequence(countSteps(n, 1));
  o.setActive(false);  // stops it; its entry waits for the next sequence phase
  world.reset();
  EXPECT_EQ(n, 1);
}

TEST_F(CoreTest, SequenceGoesOnWhenOnlyTheComponentIsDisabled) {
  auto& p = world.createObject("A").addComponent<Probe>();
  int n = 0;
  p.startSequence(countSteps(n, 1));
  p.setEnabled(false);
  // The 0.1 s beyond the wait leaves room for the extra frame, so the sequence reaches its end.
  run(world, 1.1f);
  EXPECT_EQ(n, 3);
}

Sequence realWait(int& n) {
  co_await waitRealSeconds(1);
  ++n;
}

TEST_F(CoreTest, RealTimeWaitIgnoresTheTimeScale) {
  auto& p = world.createObject("A").addComponent<Probe>();
  int n = 0;
  p.startSequence(realWait(n));
  world.setTimeScale(0);
  run(world, 1.05f);
  EXPECT_EQ(n, 1);
}

TEST(RandomTest, RangesAndDeterminism) {
  Random a(7), b(7);
  std::set<int> seen;
  bool sawMaxFloat = false;
  for (int i = 0; i < 20000; ++i) {
    const int v = a.range(0, 3);
    EXPECT_EQ(v, b.range(0, 3));
    seen.insert(v);
    // Near 2 floats lie about 2.4e-7 apart, so this range holds only five values and 20000 draws
    // should hit the top one.
    const float f = a.range(2.0f, 2.0f + 1e-6f);
    // The result is dropped, but the draw keeps both generators at the same point for the next
    // comparison.
    b.range(2.0f, 2.0f + 1e-6f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 2.0f + 1e-6f);
    sawMaxFloat = sawMaxFloat || f == 2.0f + 1e-6f;
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));  // upper bound excluded
  EXPECT_TRUE(sawMaxFloat);                   // upper bound included
  // An empty range gives back its lower bound.
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_NEAR(glm::length(a.rotationUniform()), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace sniper::test
