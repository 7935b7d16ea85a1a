// Engine diagnostics: one line per problem, tagged with the subsystem ("SCENE", "STORE", "AUDIO", ...), written to
// stderr. These are for developers; the game's own console lines go through the log in world.hpp instead.
#pragma once

#include <functional>
#include <string_view>

namespace sniper {

// Writes "<TAG>: <message>" as one line. Tests may replace the sink to silence or capture expected errors.
void diag(std::string_view tag, std::string_view message);

using DiagSink = std::function<void(std::string_view tag, std::string_view message)>;

// Replaces the sink for the lifetime of the returned guard; the previous sink comes back when it is destroyed.
class ScopedDiagSink {
 public:
  explicit ScopedDiagSink(DiagSink sink);
  ~ScopedDiagSink();
  ScopedDiagSink(const ScopedDiagSink&) = delete;
  ScopedDiagSink& operator=(const ScopedDiagSink&) = delete;

 private:
  DiagSink previous_;
};

}  // namespace sniper
