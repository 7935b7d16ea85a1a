/*
 * Writes and reads replay files: one JSON value per line, first a header with the start
 * conditions, then the entries of each frame, then an end line with the frame count.
 * ReplayRecorder writes the lines while a run goes on. readReplay() takes them back one at a time
 * and checks every field before it reaches the Replay. Inside the reader a fault in a line travels
 * as a BadLine exception, which readReplay() turns into an error with the file and line number.
 * replayScript() then gives the recorded script commands their times again.
 */
#include "runner/replay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/input_file.hpp"
#include "platform/core/json_reader.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/input/key_names.hpp"

namespace sniper {
using nlohmann::json;

namespace {

// The enums are stored as their numbers, so reordering their values changes what existing files
// mean. The keys must match the list in eventFrom(), which refuses any other key.
json eventJson(const input::QueuedEvent& e) {
  return {{"kind", static_cast<int>(e.kind)},
          {"space", static_cast<int>(e.space)},
          {"phase", static_cast<int>(e.phase)},
          {"down", e.down},
          {"code", e.code},
          {"x", e.position.x},
          {"y", e.position.y},
          {"atPointer", e.atPointer},
          {"fromDevice", e.fromDevice},
          {"deviceTouch", e.deviceTouch},
          {"deviceFinger", e.deviceFinger}};
}

// One line of the file, written at once. A saved key of a hand-edited store that is not UTF-8 text is written with
// U+FFFD in place of its bad bytes rather than stopping the run.
void writeLine(std::ofstream& out, const json& j) {
  // Indent -1 keeps the value on one line, and line breaks inside strings are escaped, so the
  // reader can split the file at '\n'.
  out << j.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
}

// What is wrong with one line; readReplay adds the file and the line.
struct BadLine {
  std::string what;
};

// A line's fields, each checked for its type and range as it is taken.
class Fields {
 public:
  Fields(const json& object, std::string where) : o_(object), where_(std::move(where)) {}

  // Refuses any key but these.
  void only(std::initializer_list<const char*> keys) const {
    for (const auto& item : o_.items()) {
      const std::string& key = item.key();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
        fail("\"" + key + "\" is not a field of " + where_);
      }
    }
  }
  const json& at(const char* key) const {
    const auto it = o_.find(key);
    if (it == o_.end()) fail(where_ + " lacks \"" + key + "\"");
    return *it;
  }
  // Both bounds are included. A number written as 1.0 is a float in JSON and is refused.
  std::int64_t whole(const char* key, std::int64_t low, std::int64_t high) const {
    const json& v = at(key);
    // Values above INT64_MAX are stored unsigned and would wrap when read as signed:
    // 18446744073709551615 would become -1 and could pass the range test.
    const bool fits = v.is_number_integer() && (!v.is_number_unsigned() || v.get<std::uint64_t>() <= INT64_MAX);
    if (!fits || v.get<std::int64_t>() < low || v.get<std::int64_t>() > high) {
      const bool any = low == INT64_MIN && high == INT64_MAX;
      fail(quoted(key) + " must be a whole number" +
           (any ? std::string(" of 64 bits") : " from " + std::to_string(low) + " to " + std::to_string(high)));
    }
    return v.get<std::int64_t>();
  }
  float number(const char* key, double low, double high) const {
    const json& v = at(key);
    // Whole numbers pass as well. The test is negated as a whole so that a NaN, which fails every
    // comparison, is refused.
    if (!v.is_number() || !(v.get<double>() >= low && v.get<double>() <= high)) {
      fail(quoted(key) + " must be a number from " + shortNumber(low) + " to " + shortNumber(high));
    }
    return static_cast<float>(v.get<double>());
  }
  bool flag(const char* key) const {
    const json& v = at(key);
    if (!v.is_boolean()) fail(quoted(key) + " must be true or false");
    return v.get<bool>();
  }
  std::string text(const char* key) const {
    const json& v = at(key);
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) fail(quoted(key) + " must be a name");
    return v.get<std::string>();
  }

  // Static, so that code without a Fields object can report a fault the same way. It does not
  // return, so callers may go on as if the check had passed.
  [[noreturn]] static void fail(const std::string& what) { throw BadLine{what}; }

 private:
  std::string quoted(const char* key) const { return where_ + " \"" + key + "\""; }
  // Stream formatting gives "1" where std::to_string would give "1.000000" in the message.
  static std::string shortNumber(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }
  // Held by reference: the JSON value must outlive this object, which is why readEntry() gives its
  // temporary size object a name.
  const json& o_;
  std::string where_;
};

// Positions, wheel ticks and mouse movements: pixels within what a script may give, or fractions of the screen.
constexpr double kEventCoordinateRange = kScriptTouchRange;

input::QueuedEvent eventFrom(const json& j) {
  if (!j.is_object()) Fields::fail("\"input\" must be an object");
  const Fields in(j, "the input event");
  in.only(
      {"kind", "space", "phase", "down", "code", "x", "y", "atPointer", "fromDevice", "deviceTouch", "deviceFinger"});
  input::QueuedEvent e;
  // The kind is read before the code and position because it decides their ranges. The range check
  // comes before each cast, so the enum gets no number past its last value.
  e.kind = static_cast<input::EventKind>(in.whole("kind", 0, static_cast<int>(input::kLastEventKind)));
  e.space = static_cast<input::Space>(in.whole("space", 0, static_cast<int>(input::Space::NormalizedTopLeft)));
  e.phase = static_cast<TouchPhase>(in.whole("phase", 0, static_cast<int>(TouchPhase::Canceled)));
  e.down = in.flag("down");
  e.atPointer = in.flag("atPointer");
  e.fromDevice = in.flag("fromDevice");
  e.deviceTouch = in.whole("deviceTouch", INT64_MIN, INT64_MAX);
  e.deviceFinger = in.whole("deviceFinger", INT64_MIN, INT64_MAX);
  // The code indexes the key, button or axis tables: only the ids they have.
  std::int64_t codes = INT32_MAX;
  std::int64_t lowest = INT32_MIN;
  // Kinds not listed keep the full 32-bit range. The upper bound is the last index, hence the
  // count minus one.
  switch (e.kind) {
    case input::EventKind::Touch: lowest = 0; break;
    case input::EventKind::Key: lowest = 0, codes = input::keyCount() - 1; break;
    case input::EventKind::MouseButton: lowest = 0, codes = input::kMouseButtonCount - 1; break;
    case input::EventKind::GamepadAxis: lowest = 0, codes = static_cast<int>(input::GamepadAxis::Count) - 1; break;
    default: break;
  }
  e.code = static_cast<int>(in.whole("code", lowest, codes));
  // An axis uses only x, from that axis's own minimum up to 1; y must be 0.
  if (e.kind == input::EventKind::GamepadAxis) {
    const float low = input::gamepadAxisMinimum(static_cast<input::GamepadAxis>(e.code));
    e.position = {in.number("x", low, 1), in.number("y", 0, 0)};
  } else {
    e.position = {in.number("x", -kEventCoordinateRange, kEventCoordinateRange),
                  in.number("y", -kEventCoordinateRange, kEventCoordinateRange)};
  }
  return e;
}

// Saved floats that are not numbers or are infinite have no JSON number: they are written as these words.
constexpr std::pair<std::string_view, float> kFloatWords[] = {{"nan", std::numeric_limits<float>::quiet_NaN()},
                                                              {"inf", std::numeric_limits<float>::infinity()},
                                                              {"-inf", -std::numeric_limits<float>::infinity()}};

// The JSON type picks the stored type: 1 comes back as an int32 and 1.0 as a float, so a key keeps
// its type through a recording. A number out of range, such as 3000000000, matches no return and
// ends in the failure below.
std::variant<std::int32_t, float> prefValue(const std::string& key, const json& v) {
  if (v.is_number_integer()) {
    const bool fits = !v.is_number_unsigned() || v.get<std::uint64_t>() <= INT32_MAX;
    if (fits && v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX) {
      return static_cast<std::int32_t>(v.get<std::int64_t>());
    }
  } else if (v.is_number_float()) {
    if (std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) return static_cast<float>(v.get<double>());
  } else if (v.is_string()) {
    for (const auto& [word, value] : kFloatWords) {
      if (v.get_ref<const std::string&>() == word) return value;
    }
  }
  Fields::fail("the saved key '" + key +
               "' must be a 32-bit whole number, a 32-bit float, \"nan\", \"inf\" or \"-inf\"");
}

json prefJson(float v) {
  // Widening to double is exact, so the reader's cast back gives the same float.
  if (std::isfinite(v)) return static_cast<double>(v);
  // The JSON library would write these values as null, which prefValue() refuses. The words must
  // match kFloatWords.
  return std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf";
}

void readHeader(const json& j, const std::string& path, Replay& r) {
  if (!j.is_object() || !j.contains("replay") || j["replay"] != "sniper") {
    Fields::fail("not a sniper replay file (its first line is not a replay's header)");
  }
  const Fields h(j, "the header");
  const std::int64_t version = h.whole("version", INT64_MIN, INT64_MAX);
  // Checked before the header's other fields, so a file of another version gets this message and
  // not a complaint about an unknown or lacking field. ReplayError skips the line number that
  // BadLine gets.
  if (version != kReplayVersion) {
    throw ReplayError{"sniper: --replay: '" + path + "' is a replay of version " + std::to_string(version) +
                      "; this program plays version " + std::to_string(kReplayVersion) + " only"};
  }
  h.only({"replay", "version", "scene", "seed", "width", "height", "prefs"});
  r.scene = h.text("scene");
  const json& seed = h.at("seed");
  // whole() stops at INT64_MAX, but a seed may use all 64 unsigned bits, so it has its own check.
  if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<std::int64_t>() >= 0)) {
    Fields::fail("the header \"seed\" must be a whole number from 0 to " +
                 std::to_string(std::numeric_limits<unsigned long long>::max()));
  }
  r.seed = seed.get<unsigned long long>();
  r.width = static_cast<int>(h.whole("width", kMinReplayScreen, kMaxReplayScreen));
  r.height = static_cast<int>(h.whole("height", kMinReplayScreen, kMaxReplayScreen));
  if (!h.at("prefs").is_object()) Fields::fail("the header \"prefs\" must map saved keys to their values");
  for (const auto& [k, v] : h.at("prefs").items()) r.prefs.emplace_back(k, prefValue(k, v));
  // Opens frame 0. From here on the last element of r.frames is the frame being filled, and size()
  // - 1 is the number of frames closed so far.
  r.frames.emplace_back();
}

// One line after the header; false for the end line.
bool readEntry(const json& j, long lineNo, Replay& r) {
  if (!j.is_object()) Fields::fail("not an entry of a replay file");
  const Fields entry(j, "the entry");
  if (j.contains("frames")) {
    entry.only({"frames"});
    // Each "dt" closes a frame and opens the next, so after two of them size() is 3 and the end
    // line must say 2.
    if (entry.whole("frames", 0, INT64_MAX) != static_cast<long>(r.frames.size()) - 1) Fields::fail("frames missing");
    return false;
  }
  static constexpr const char* kKinds[] = {"dt", "input", "size", "line"};
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const char* k) { return j.contains(k); });
  // An entry is "f" plus exactly one kind; with "dt" and "input" together it has three keys and is
  // refused.
  if (kind == std::end(kKinds) || j.size() != 2 || !j.contains("f")) {
    Fields::fail("an entry this version does not know (one of \"dt\", \"input\", \"size\" or \"line\", with \"f\")");
  }
  const long f = static_cast<long>(entry.whole("f", 0, INT64_MAX));
  // Entries must name the open frame: those with "f" 0 run up to the "dt" of frame 0, and the next
  // must say 1.
  if (f != static_cast<long>(r.frames.size()) - 1) Fields::fail("frame " + std::to_string(f) + " out of order");
  Replay::Frame& frame = r.frames.back();
  const std::string_view what = *kind;
  if (what == "dt") {
    const json& dt = j["dt"];
    if (!dt.is_number() || !(dt.get<double>() > 0 && dt.get<double>() <= kMaxReplayFrameSeconds)) {
      Fields::fail("\"dt\" must be a frame time in (0, 3600] seconds");
    }
    frame.dt = dt.get<float>();
    // Checked again after the narrowing: 1e-50 is above 0 as a double but becomes 0 as a float.
    if (!(frame.dt > 0)) Fields::fail("\"dt\" must be a frame time in (0, 3600] seconds");
    r.frames.emplace_back();
  } else if (what == "input") {
    frame.events.push_back(eventFrom(j["input"]));
  } else if (what == "size") {
    const json& size = j["size"];
    if (!size.is_array() || size.size() != 2) Fields::fail("\"size\" must be [width, height]");
    // Puts the pair into an object so that Fields can check it and name the width or height in its
    // message. A later size in the same frame replaces an earlier one.
    const json wh = {{"width", size[0]}, {"height", size[1]}};
    const Fields s(wh, "the size");
    const int width = static_cast<int>(s.whole("width", 1, kMaxReplayScreen));
    frame.size = std::make_pair(width, static_cast<int>(s.whole("height", 1, kMaxReplayScreen)));
  } else {
    const json& words = j["line"];
    if (!words.is_array() || words.empty() ||
        !std::all_of(words.begin(), words.end(), [](const json& w) { return w.is_string(); })) {
      Fields::fail("\"line\" must be a script command and its arguments, as strings");
    }
    ScriptCommand c;
    // The line number in the replay file, not in the script the command first came from.
    c.line = static_cast<int>(lineNo);
    c.name = words[0].get<std::string>();
    for (std::size_t i = 1; i < words.size(); ++i) c.args.push_back(words[i].get<std::string>());
    // Recorded commands pass the script's own check here, and its error is passed on as a BadLine
    // to gain the file and line.
    try {
      checkScriptCommand(c);
    } catch (const ScriptError& e) {
      Fields::fail(e.what());
    }
    frame.lines.push_back(std::move(c));
  }
  return true;
}

}  // namespace

// Returns the whole replay or one error. The file is read in blocks and parsed line by line, with
// limits on the file and on each line.
std::variant<Replay, ReplayError> readReplay(const std::string& path) {
  std::string why;
  std::uintmax_t size = 0;
  InputFile file = openInputFile(path, why, &size);
  if (!file) return ReplayError{"sniper: --replay: '" + path + "' " + why};
  const ReplayError tooLarge{"sniper: --replay: '" + path + "' is larger than " + byteSizeText(kMaxReplayBytes)};
  // Refuses a large file before reading it; the running total in nextLine() applies the same limit
  // to the bytes that really arrive.
  if (size > kMaxReplayBytes) return tooLarge;
  Replay r;
  long lineNo = 0;
  bool ended = false;
  std::uintmax_t total = 0;
  std::string text, pending;  // pending: read from the file, from `start` on not yet taken as lines
  std::size_t start = 0;
  char buffer[1 << 16];
  bool eof = false;
  // Takes the next line into `text`; false at the end of the file.
  auto nextLine = [&]() -> bool {
    for (;;) {
      const auto nl = pending.find('\n', start);
      // Without a line break `nl` is npos and the minimum is pending.size(), so this measures the
      // part of the line read so far: with "ab\ncd" and start 3 it is 5 - 3 = 2. An overlong line
      // is refused before the rest of it is read.
      if (std::min(nl, pending.size()) - start > kMaxReplayLineBytes) {
        throw BadLine{"a line longer than " + byteSizeText(kMaxReplayLineBytes)};
      }
      if (nl != std::string::npos) {
        text.assign(pending, start, nl - start);
        start = nl + 1;
        return true;
      }
      // Taken lines are dropped here, once per block, rather than shifting the buffer after each
      // line.
      pending.erase(0, start);
      start = 0;
      // The last line counts even without a line break; the next call then finds nothing pending
      // and returns false.
      if (eof) {
        if (pending.empty()) return false;
        text.swap(pending);
        pending.clear();
        return true;
      }
      const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
      total += n;
      if (total > kMaxReplayBytes) throw tooLarge;
      // Tested before `eof` is set, since a read error also gives a short block and would look
      // like the end of the file.
      if (std::ferror(file.get())) throw ReplayError{"sniper: --replay: '" + path + "' cannot be read"};
      pending.append(buffer, n);
      eof = n < sizeof buffer;
    }
  };
  try {
    // Counted before it is read, so that a line too long to take is named too.
    for (++lineNo; nextLine(); ++lineNo) {
      const bool blank = text.find_first_not_of(" \t\r") == std::string::npos;
      if (blank && lineNo == 1) throw BadLine{"not a sniper replay file (its first line is blank, not the header)"};
      // Blank lines after the header are skipped, even after the end line, but still counted, so
      // reported numbers match the file.
      if (blank) continue;
      auto doc = readJson(text);
      if (const auto* e = std::get_if<JsonReadError>(&doc)) throw BadLine{"not a line of a replay file: " + e->what};
      const json& j = std::get<json>(doc);
      if (lineNo == 1) {
        readHeader(j, path, r);
      } else {
        if (ended) throw BadLine{"something after the end"};
        ended = !readEntry(j, lineNo, r);
      }
    }
  } catch (const BadLine& e) {
    return ReplayError{"sniper: --replay: " + path + ":" + std::to_string(lineNo) + ": " + e.what};
  } catch (const ReplayError& e) {
    return e;
  }
  // The counter rises only after a line was taken, so 1 here means there was none.
  if (lineNo == 1) return ReplayError{"sniper: --replay: '" + path + "' is empty"};
  if (!ended) return ReplayError{"sniper: --replay: '" + path + "' is cut short (no end line)"};
  return r;
}

// Gives each command the summed time of the frames before its own: with frame times 0.5 and 0.25,
// commands of frame 0 get 0, of frame 1 get 0.5 and of frame 2 get 0.75.
std::vector<ScriptCommand> replayScript(const Replay& replay) {
  std::vector<ScriptCommand> out;
  double runTime = 0;  // summed exactly as the frame loop sums it
  for (const Replay::Frame& f : replay.frames) {
    for (ScriptCommand c : f.lines) {
      c.time = runTime;
      out.push_back(std::move(c));
    }
    runTime += f.dt;
  }
  return out;
}

// Starts the file, replacing what it held, and writes the header; false when either fails. It has
// to come before the other calls.
bool ReplayRecorder::open(const std::string& path, const std::string& scene, unsigned long long seed, int width,
                          int height, const KeyValueStore& prefs) {
  out_.open(path, std::ios::trunc);
  if (!out_) return false;
  // An explicit object, because a default JSON value is null and the reader would refuse that for
  // a run with no saved keys.
  json p = json::object();
  for (const auto& [k, v] : prefs.entries()) {
    if (const auto* i = std::get_if<std::int32_t>(&v))
      p[k] = *i;
    else
      p[k] = prefJson(std::get<float>(v));
  }
  const json header = {{"replay", "sniper"}, {"version", kReplayVersion}, {"scene", scene}, {"seed", seed},
                       {"width", width},     {"height", height},          {"prefs", p}};
  writeLine(out_, header);
  return out_.good();
}

// The command's time is not written: the frame number fixes it, and replayScript() works it out
// again.
void ReplayRecorder::line(long frame, const ScriptCommand& c) {
  std::vector<std::string> words{c.name};
  words.insert(words.end(), c.args.begin(), c.args.end());
  writeLine(out_, json{{"f", frame}, {"line", words}});
}

// Events are read back in the order they were written, and must be written before frame() closes
// their frame.
void ReplayRecorder::event(long frame, const input::QueuedEvent& e) {
  writeLine(out_, json{{"f", frame}, {"input", eventJson(e)}});
}

void ReplayRecorder::size(long frame, int width, int height) {
  writeLine(out_, json{{"f", frame}, {"size", {width, height}}});
}

// Closes the frame, so it comes after that frame's lines, events and sizes. Numbers run from 0
// without gaps, or the reader reports a frame out of order.
void ReplayRecorder::frame(long frame, float dt) { writeLine(out_, json{{"f", frame}, {"dt", dt}}); }

// Must be the last call, with the number of frame() calls made; a file without this line is
// refused as cut short.
void ReplayRecorder::finish(long frames) { writeLine(out_, json{{"frames", frames}}); }

}  // namespace sniper
