#include "runner/replay.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/key_value_store.hpp"

namespace sniper {
using nlohmann::json;

namespace {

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

input::QueuedEvent eventFrom(const json& j) {
  input::QueuedEvent e;
  const int kind = j.at("kind").get<int>(), space = j.at("space").get<int>(), phase = j.at("phase").get<int>();
  if (kind < 0 || kind > static_cast<int>(input::kLastEventKind) || space < 0 ||
      space > static_cast<int>(input::Space::NormalizedTopLeft) || phase < 0 ||
      phase > static_cast<int>(TouchPhase::Canceled)) {
    throw std::out_of_range("an input event out of range");
  }
  e.kind = static_cast<input::EventKind>(kind);
  e.space = static_cast<input::Space>(space);
  e.phase = static_cast<TouchPhase>(phase);
  e.down = j.at("down").get<bool>();
  e.code = j.at("code").get<int>();
  e.position = {j.at("x").get<float>(), j.at("y").get<float>()};
  e.atPointer = j.at("atPointer").get<bool>();
  e.fromDevice = j.at("fromDevice").get<bool>();
  e.deviceTouch = j.at("deviceTouch").get<std::int64_t>();
  e.deviceFinger = j.at("deviceFinger").get<std::int64_t>();
  return e;
}

}  // namespace

std::variant<Replay, ReplayError> readReplay(const std::string& path) {
  std::ifstream in(path);
  if (!in) return ReplayError{"sniper: --replay: cannot read '" + path + "'"};
  Replay r;
  std::string text;
  long lineNo = 0;
  bool ended = false;
  auto bad = [&](const std::string& what) {
    return ReplayError{"sniper: --replay: " + path + ":" + std::to_string(lineNo) + ": " + what};
  };
  while (std::getline(in, text)) {
    ++lineNo;
    if (text.empty()) continue;
    json j;
    try {
      j = json::parse(text);
    } catch (const json::parse_error&) {
      return bad("not a line of a replay file");
    }
    try {
      if (lineNo == 1) {
        if (!j.is_object() || j.value("replay", std::string()) != "sniper") return bad("not a sniper replay file");
        const int version = j.value("version", 0);
        if (version != kReplayVersion) {
          return ReplayError{"sniper: --replay: '" + path + "' is a replay of version " + std::to_string(version) +
                             "; this program plays version " + std::to_string(kReplayVersion) + " only"};
        }
        r.scene = j.at("scene").get<std::string>();
        r.seed = j.at("seed").get<unsigned long long>();
        r.width = j.at("width").get<int>();
        r.height = j.at("height").get<int>();
        if (r.width < 16 || r.height < 16 || r.width > 16384 || r.height > 16384) return bad("a bad screen size");
        for (const auto& [k, v] : j.at("prefs").items()) {
          if (v.is_number_integer())
            r.prefs.emplace_back(k, v.get<std::int32_t>());
          else
            r.prefs.emplace_back(k, v.get<float>());
        }
        r.frames.emplace_back();
        continue;
      }
      if (ended) return bad("something after the end");
      if (j.contains("frames")) {
        if (j["frames"].get<long>() != static_cast<long>(r.frames.size()) - 1) return bad("frames missing");
        ended = true;
        continue;
      }
      const long f = j.at("f").get<long>();
      if (f != static_cast<long>(r.frames.size()) - 1) return bad("frame " + std::to_string(f) + " out of order");
      Replay::Frame& frame = r.frames.back();
      if (j.contains("dt")) {
        frame.dt = j["dt"].get<float>();
        // A window's frame can stall for seconds (a slow first frame); the frame loop caps game time itself.
        if (!(frame.dt > 0) || frame.dt > 3600) return bad("a frame time outside (0, 3600] seconds");
        r.frames.emplace_back();
      } else if (j.contains("input")) {
        frame.events.push_back(eventFrom(j["input"]));
      } else if (j.contains("size")) {
        frame.size = std::make_pair(j["size"].at(0).get<int>(), j["size"].at(1).get<int>());
      } else if (j.contains("line")) {
        ScriptCommand c;
        const auto words = j["line"].get<std::vector<std::string>>();
        if (words.empty()) return bad("an empty script line");
        c.name = words[0];
        c.args.assign(words.begin() + 1, words.end());
        c.line = static_cast<int>(lineNo);
        frame.lines.push_back(std::move(c));
      } else {
        return bad("an entry this version does not know");
      }
    } catch (const json::exception&) {
      return bad("a malformed entry");
    } catch (const std::out_of_range&) {
      return bad("a malformed entry");
    }
  }
  if (lineNo == 0) return ReplayError{"sniper: --replay: '" + path + "' is empty"};
  if (!ended) return ReplayError{"sniper: --replay: '" + path + "' is cut short (no end line)"};
  return r;
}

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

bool ReplayRecorder::open(const std::string& path, const std::string& scene, unsigned long long seed, int width,
                          int height, const KeyValueStore& prefs) {
  out_.open(path, std::ios::trunc);
  if (!out_) return false;
  json p = json::object();
  for (const auto& [k, v] : prefs.entries()) {
    if (const auto* i = std::get_if<std::int32_t>(&v))
      p[k] = *i;
    else
      p[k] = static_cast<double>(std::get<float>(v));
  }
  const json header = {{"replay", "sniper"}, {"version", kReplayVersion}, {"scene", scene}, {"seed", seed},
                       {"width", width},     {"height", height},          {"prefs", p}};
  out_ << header.dump() << '\n' << std::flush;
  return out_.good();
}

void ReplayRecorder::line(long frame, const ScriptCommand& c) {
  std::vector<std::string> words{c.name};
  words.insert(words.end(), c.args.begin(), c.args.end());
  out_ << json{{"f", frame}, {"line", words}}.dump() << '\n' << std::flush;
}

void ReplayRecorder::event(long frame, const input::QueuedEvent& e) {
  out_ << json{{"f", frame}, {"input", eventJson(e)}}.dump() << '\n' << std::flush;
}

void ReplayRecorder::size(long frame, int width, int height) {
  out_ << json{{"f", frame}, {"size", {width, height}}}.dump() << '\n' << std::flush;
}

void ReplayRecorder::frame(long frame, float dt) {
  out_ << json{{"f", frame}, {"dt", dt}}.dump() << '\n' << std::flush;
}

void ReplayRecorder::finish(long frames) { out_ << json{{"frames", frames}}.dump() << '\n' << std::flush; }

}  // namespace sniper
