#include "platform/core/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace sniper {
namespace {

AssertHandler& currentHandler() {
  static AssertHandler handler;
  return handler;
}

}  // namespace

ScopedAssertHandler::ScopedAssertHandler(AssertHandler handler) : previous_(std::move(currentHandler())) {
  currentHandler() = std::move(handler);
}

ScopedAssertHandler::~ScopedAssertHandler() { currentHandler() = std::move(previous_); }

namespace detail {

void assertionFailed(const char* condition, std::string_view message, const char* file, int line) {
  const AssertionFailure failure{condition, message, file, line};
  if (const AssertHandler& handler = currentHandler()) handler(failure);
  // Straight to stderr, not through diag(): a test that silenced diagnostics must still see why it stopped.
  std::fprintf(stderr, "ASSERT: %s:%d: %s: %.*s\n", file, line, condition, static_cast<int>(message.size()),
               message.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace detail
}  // namespace sniper
