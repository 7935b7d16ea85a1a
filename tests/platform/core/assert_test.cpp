// The assertion handler: tests catch programmer errors by throwing from it; without one a failed assertion stops
// the program with its location.
#include "platform/core/assert.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "probe.hpp"

namespace sniper::test {
namespace {

struct Tripped : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns every failed assertion into a Tripped carrying "<condition> | <message>".
ScopedAssertHandler throwing() {
  return ScopedAssertHandler(
      [](const AssertionFailure& f) { throw Tripped(std::string(f.condition) + " | " + std::string(f.message)); });
}

TEST(AssertTest, AReplacedHandlerCatchesAFailureWithItsConditionAndMessage) {
  int evaluated = 0;
  std::string what;
  {
    auto guard = throwing();
    SNIPER_ASSERT(++evaluated == 1, "never built");  // holds: no call, condition evaluated once
    try {
      const int count = 3;
      SNIPER_ASSERT(count < 2, "count is " + std::to_string(count));
    } catch (const Tripped& t) {
      what = t.what();
    }
  }
  EXPECT_EQ(evaluated, 1);
  EXPECT_EQ(what, "count < 2 | count is 3");
}

TEST(AssertTest, ProgrammerErrorsOfTheEngineTripIt) {
  auto guard = throwing();
  Ref<GameObject> gone;
  EXPECT_THROW((void)gone->name(), Tripped);
  ASSERT_NE(Registry::get().find("Probe"), nullptr);  // runs the pending binders first
  EXPECT_THROW(bindAbstract<Probe>("Probe"), Tripped);
}

TEST(AssertDeathTest, WithoutAHandlerAFailureStopsTheProgramWithItsLocation) {
  EXPECT_DEATH(SNIPER_ASSERT(1 + 1 == 3, "arithmetic"), "ASSERT: .*assert_test.cpp:[0-9]+: 1 \\+ 1 == 3: arithmetic");
  // A handler that returns does not let the code go on.
  EXPECT_DEATH(
      {
        ScopedAssertHandler quiet([](const AssertionFailure&) {});
        SNIPER_ASSERT(false, "still stops");
      },
      "still stops");
}

}  // namespace
}  // namespace sniper::test
