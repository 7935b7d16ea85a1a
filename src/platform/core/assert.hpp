// Programmer errors: a condition the code relies on that no content, saved data or player input can break (a null
// reference dereferenced, an index the caller must have checked, a component type bound twice). Content and data
// errors are not assertions: they log one diag() line and fail the load or take the documented fallback.
//
//   SNIPER_ASSERT(index < count(), "touch index out of range");
//
// The message (any string expression) is only built when the condition fails.
//
// Assertions stay on in every build type. A failed one calls the assertion handler; the default handler writes
// "ASSERT: <file>:<line>: <condition>: <message>" to stderr and aborts. Tests replace the handler (ScopedAssertHandler)
// with one that throws, so a case can expect a programmer error with EXPECT_THROW. A handler that returns aborts
// all the same: the code after an assertion may rely on it.
#pragma once

#include <functional>
#include <string_view>

namespace sniper {

struct AssertionFailure {
  const char* condition;
  std::string_view message;  // valid only during the handler's call
  const char* file;
  int line;
};

using AssertHandler = std::function<void(const AssertionFailure&)>;

// Replaces the handler for the lifetime of the guard; the previous one comes back when it is destroyed.
class ScopedAssertHandler {
 public:
  explicit ScopedAssertHandler(AssertHandler handler);
  ~ScopedAssertHandler();
  ScopedAssertHandler(const ScopedAssertHandler&) = delete;
  ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

 private:
  AssertHandler previous_;
};

namespace detail {
[[noreturn]] void assertionFailed(const char* condition, std::string_view message, const char* file, int line);
}  // namespace detail

}  // namespace sniper

#define SNIPER_ASSERT(condition, message)                                                         \
  do {                                                                                            \
    if (!(condition)) ::sniper::detail::assertionFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)
