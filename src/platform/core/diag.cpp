/*
 * Passes each message to the installed sink, or to stderr when there is none, with one mutex
 * covering both reporting and sink changes.
 */
#include "platform/core/diag.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace sniper {
namespace {

DiagSink& currentSink() {
  static DiagSink sink;
  return sink;
}

// Asset workers report from their own threads; recursive, so that a sink may itself report.
std::recursive_mutex& sinkMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

void diag(std::string_view tag, std::string_view message) {
  std::lock_guard lock(sinkMutex());
  if (auto& sink = currentSink()) {
    sink(tag, message);
    return;
  }
  std::string line;
  // The 3 covers the colon, the space and the newline.
  line.reserve(tag.size() + message.size() + 3);
  line.append(tag).append(": ").append(message).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

ScopedDiagSink::ScopedDiagSink(DiagSink sink) {
  std::lock_guard lock(sinkMutex());
  previous_ = std::move(currentSink());
  currentSink() = std::move(sink);
}

// Guards must end in reverse order of creation, or an older sink would replace a newer one.
ScopedDiagSink::~ScopedDiagSink() {
  std::lock_guard lock(sinkMutex());
  currentSink() = std::move(previous_);
}

}  // namespace sniper
