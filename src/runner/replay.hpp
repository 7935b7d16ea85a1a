// Replay files: `--record FILE` writes everything a run received, `--replay FILE` plays it back through the same
// input path, and the replay's dump equals the recorded run's. A game played in a window can be recorded and
// replayed headless, so a player's bug report becomes a test.
//
// The file is JSON lines. The first line is the header:
//   {"replay": "sniper", "version": 1, "scene": "Level2", "seed": 12345, "width": 1280, "height": 720,
//    "prefs": {"NewLevels": 1, "music": 0.5}}
// ("prefs" is every saved key as the run started; a float is written with a fraction so it reads back as one, and
// one no JSON number holds as "nan", "inf" or "-inf"). Then
// one line per thing that happened, in order, each tagged with the frame before which it came ("f", from 0):
//   {"f": 0, "line": ["autoplay", "on"]}                  a script line or the --autoplay flag
//   {"f": 3, "input": {"kind": 0, "space": 0, ...}}        one event as the input service queued it
//   {"f": 3, "size": [1920, 1080]}                         the window took a new size
//   {"f": 3, "dt": 0.016667}                               frame 3 was stepped this long (real seconds)
// and last {"frames": N}. A file of another version is refused with a message naming both versions. Every field of
// every line is checked for its type and range, and script lines as --script lines are, so that what reads back
// can be played as it stands.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/input_event.hpp"
#include "runner/script.hpp"

namespace sniper {

class KeyValueStore;

inline constexpr int kReplayVersion = 1;

// What a replay may hold: screen sizes (the header's as --width/--height take them, a window's resize down to a
// pixel), frame times (a window's frame can stall for seconds; the frame loop caps game time itself), and sizes of
// the file and of one line.
inline constexpr int kMinReplayScreen = 16;
inline constexpr int kMaxReplayScreen = 16384;
inline constexpr float kMaxReplayFrameSeconds = 3600;
inline constexpr std::uintmax_t kMaxReplayBytes = std::uintmax_t{1} << 30;
inline constexpr std::uintmax_t kMaxReplayLineBytes = std::uintmax_t{1} << 20;

struct ReplayError {
  std::string message;
};

// What a replay file holds.
struct Replay {
  std::string scene;
  unsigned long long seed = 0;
  int width = 1280, height = 720;
  std::vector<std::pair<std::string, std::variant<std::int32_t, float>>> prefs;
  struct Frame {
    float dt = 0;
    std::optional<std::pair<int, int>> size;
    std::vector<input::QueuedEvent> events;
    std::vector<ScriptCommand> lines;  // their time is filled in by the player
  };
  std::vector<Frame> frames;  // one more than the frames stepped: what came after the last step
};

// Reads a replay file; an error names the file and what is wrong.
std::variant<Replay, ReplayError> readReplay(const std::string& path);

// The replay's script lines as a script, each timed at the run time of the frame it came before.
std::vector<ScriptCommand> replayScript(const Replay& replay);

// Writes a replay as the run goes. Every call appends to the file at once, so a run that is killed leaves a file
// that replays up to the last whole frame.
class ReplayRecorder {
 public:
  // False when the file cannot be written.
  bool open(const std::string& path, const std::string& scene, unsigned long long seed, int width, int height,
            const KeyValueStore& prefs);
  void line(long frame, const ScriptCommand& c);
  void event(long frame, const input::QueuedEvent& e);
  void size(long frame, int width, int height);
  void frame(long frame, float dt);
  void finish(long frames);
  bool failed() const { return !out_ || !out_.good(); }

 private:
  std::ofstream out_;
};

}  // namespace sniper
