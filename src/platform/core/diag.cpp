#include "platform/core/diag.hpp"

#include <cstdio>
#include <string>

namespace sniper {
namespace {

DiagSink& currentSink() {
  static DiagSink sink;
  return sink;
}

}  // namespace

void diag(std::string_view tag, std::string_view message) {
  if (auto& sink = currentSink()) {
    sink(tag, message);
    return;
  }
  std::string line;
  line.reserve(tag.size() + message.size() + 3);
  line.append(tag).append(": ").append(message).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

ScopedDiagSink::ScopedDiagSink(DiagSink sink) : previous_(std::move(currentSink())) { currentSink() = std::move(sink); }

ScopedDiagSink::~ScopedDiagSink() { currentSink() = std::move(previous_); }

}  // namespace sniper
