#include "runner/game_runner.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "game/ads/local_ad_provider.hpp"
#include "game/assets/start_assets.hpp"
#include "game/state/scene_list.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/app/os_services.hpp"
#include "platform/core/asset_catalogue.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/diag.hpp"
#include "platform/core/input_file.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/render_scale.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/render_system.hpp"
#include "platform/store/prefs.hpp"
#include "platform/store/store_lock.hpp"
#include "runner/campaign_pilot.hpp"
#include "runner/dump.hpp"
#include "runner/platform_setup.hpp"
#include "runner/replay.hpp"
#include "runner/script.hpp"

#ifndef SNIPER_CONTENT_DIR
#define SNIPER_CONTENT_DIR "content"
#endif

namespace sniper {
namespace fs = std::filesystem;

namespace {

// The saved render scale: 0 for automatic, else the fixed scale. The flag's choice is saved; without the flag the
// saved one holds, and a value out of range (a damaged file) counts as automatic.
constexpr std::string_view kRenderScaleKey = "RenderScale";

void applyRenderScale(World& world, const std::string& flag) {
  RenderSystem* render = RenderSystem::of(world);
  if (!render) return;
  render::RenderScaleSetting setting;
  if (const auto parsed = render::RenderScaleSetting::parse(flag)) {
    setting = *parsed;
    world.prefs().setFloat(kRenderScaleKey, setting.automatic ? 0.0f : setting.scale);
  } else if (world.prefs().hasKey(kRenderScaleKey)) {
    const float saved = world.prefs().getFloat(kRenderScaleKey);
    if (saved >= render::kMinRenderScale && saved <= render::kMaxRenderScale) setting = {false, saved};
  }
  render->setRenderScale(setting);
}

// The SQLite store seen through the interface the game uses.
class PrefsStore final : public KeyValueStore {
 public:
  explicit PrefsStore(std::unique_ptr<Prefs> p) : prefs_(std::move(p)) {}
  std::int32_t getInt(std::string_view key) const override { return prefs_->getInt(key); }
  float getFloat(std::string_view key) const override { return prefs_->getFloat(key); }
  bool hasKey(std::string_view key) const override { return prefs_->hasKey(key); }
  void setInt(std::string_view key, std::int32_t v) override { prefs_->setInt(key, v); }
  void setFloat(std::string_view key, float v) override { prefs_->setFloat(key, v); }
  std::vector<std::pair<std::string, Value>> entries() const override {
    std::vector<std::pair<std::string, Value>> out;
    for (auto& [k, v] : prefs_->entries()) {
      out.emplace_back(k, v.type == PrefValue::Type::Int ? Value(v.i) : Value(v.f));
    }
    return out;
  }
  std::string saveBeforeExit() override { return prefs_->saveBeforeExit(); }

 private:
  void beginBatch() override { prefs_->beginBatch(); }
  void endBatch() override { prefs_->endBatch(); }

  // Owned here, so destroying the adapter closes the store, which then tries once more to write
  // its unsaved keys.
  std::unique_ptr<Prefs> prefs_;
};

// Resolves "--scene" (a name or a build index) to a scene name, or empty.
std::string resolveScene(const std::string& arg, const ContentLibrary& content) {
  // Must come before the digit test: all_of is true for an empty string, and std::stoi would throw
  // on it.
  if (arg.empty()) return kSplashScene;
  // Up to three digits count as a build index: "12" asks for scene 12, while "1234" is looked up
  // as a name. The cap also keeps std::stoi within range.
  if (std::all_of(arg.begin(), arg.end(), [](char c) { return c >= '0' && c <= '9'; }) && arg.size() < 4) {
    return sceneNameAt(std::stoi(arg));
  }
  return content.hasScene(arg) ? arg : std::string();
}

// A scene a line loads must be there before the run starts, not when the line's time comes: each "load" line's
// argument becomes the scene's name. False, with the line named after `where`, for a scene the content lacks.
bool resolveLoads(std::vector<ScriptCommand>& script, const std::string& where, const ContentLibrary& content,
                  std::ostream& err) {
  for (ScriptCommand& c : script) {
    if (c.name != "load") continue;
    const std::string name = scriptScene(c.args[0], content);
    if (name.empty()) {
      err << where << ":" << c.line << ": no scene '" << c.args[0] << "'\n";
      return false;
    }
    c.args[0] = name;
  }
  return true;
}

// The argument of a "call" line: a whole number, a number, or else the text itself.
OpArg callArgument(const std::string& text) {
  std::int32_t i = 0;
  if (scriptInt(text, i)) return OpArg(static_cast<int>(i));
  float f = 0;
  if (text.find_first_not_of("0123456789+-.eE") == std::string::npos && scriptFloat(text, f)) return OpArg(f);
  return OpArg(text);
}

class ScriptRunner {
 public:
  ScriptRunner(World& world, Platform& platform, std::vector<ScriptCommand> commands, std::string label,
               std::ostream& err)
      : world_(world), platform_(platform), commands_(std::move(commands)), label_(std::move(label)), err_(err) {}

  // Runs every command due at `runTime`, up to the first that cannot be carried out.
  void runDue(double runTime) {
    while (!failed_ && next_ < commands_.size() && commands_[next_].time <= runTime + 1e-9) {
      if (onRun) onRun(commands_[next_]);
      execute(commands_[next_++]);
    }
  }
  // A line could not be carried out; the run stops.
  bool failed() const { return failed_; }
  // Some line is due by `runTime`.
  bool dueBy(double runTime) const { return next_ < commands_.size() && commands_[next_].time <= runTime + 1e-9; }
  // How many lines have run so far.
  size_t done() const { return next_; }
  // Sees each command as it runs (a recording).
  std::function<void(const ScriptCommand&)> onRun;

 private:
  void report(const ScriptCommand& c, const std::string& what) {
    err_ << "sniper: script " << label_ << ":" << c.line << ": " << what << "\n";
    failed_ = true;
  }

  void execute(const ScriptCommand& c) {
    const auto& a = c.args;
    if (c.name == "call") {
      GameObject* o = world_.find(a[0]);
      if (!o) return report(c, "no active object '" + a[0] + "'");
      Component* target = nullptr;
      for (const auto& comp : o->components()) {
        if (comp->alive() && comp->typeInfo() && comp->typeInfo()->name == a[1]) target = comp.get();
      }
      if (!target) return report(c, "object '" + a[0] + "' has no " + a[1]);
      Registry::get().call(*target, a[2], a.size() == 4 ? callArgument(a[3]) : OpArg());
    } else if (c.name == "press") {
      GameObject* o = world_.find(a[0]);
      if (!o) return report(c, "no active object '" + a[0] + "'");
      for (const auto& comp : o->components()) {
        if (auto* p = dynamic_cast<Pressable*>(comp.get()); p && comp->alive()) {
          if (!p->press()) report(c, "'" + a[0] + "' is not interactable");
          return;
        }
      }
      report(c, "object '" + a[0] + "' has no button");
    } else if (c.name == "key") {
      if (!platform_.injectKey(a[0], a[1] == "down")) report(c, "no input service");
    } else if (c.name == "touch") {
      std::int32_t id = 0;
      float x = 0, y = 0;
      // The parser let only these forms through.
      scriptInt(a[0], id);
      scriptTouchCoordinate(a[2], x);
      scriptTouchCoordinate(a[3], y);
      if (!platform_.injectTouch(id, a[1], {x, y})) report(c, "no input service");
    } else if (c.name == "gamepad") {
      Input* in = world_.system<Input>();
      if (!in) return report(c, "no input service");
      if (a.size() == 1) {
        in->injectGamepadDevice(a[0] == "connect");
      } else {
        float value = 0;
        scriptFloat(a[1], value);
        in->injectGamepadAxis(static_cast<input::GamepadAxis>(scriptGamepadAxis(a[0])), value);
      }
    } else if (c.name == "set-int") {
      std::int32_t v = 0;
      scriptInt(a[1], v);
      world_.prefs().setInt(a[0], v);
    } else if (c.name == "set-float") {
      float v = 0;
      scriptFloat(a[1], v);
      world_.prefs().setFloat(a[0], v);
    } else if (c.name == "load") {
      // Resolved against the content before the run started.
      world_.loadScene(a[0]);
    } else if (c.name == "aim" || c.name == "aim-tag") {
      GameObject* o = c.name == "aim" ? world_.find(a[0]) : world_.findWithTag(a[0]);
      if (!o) return report(c, "nothing to aim at: '" + a[0] + "'");
      auto& hook = Automation::get().aim;
      if (!hook || !hook(world_, *o)) report(c, "no player rig");
    } else if (c.name == "autoplay") {
      auto& hook = Automation::get().autoplay;
      const bool on = a[0] == "on";
      // Switching the bot off where there is none leaves it off, as asked.
      if (!hook || (!hook(world_, on) && on)) report(c, "no player rig");
    } else if (c.name == "screenshot") {
      if (!platform_.screenshot(world_, a[0])) report(c, "could not write '" + a[0] + "'");
    } else if (c.name == "absent") {
      if (world_.find(a[0])) report(c, "'" + a[0] + "' is there");
    } else if (c.name == "where") {
      where(c, a[0]);
    }
  }

  // Logs where an object's middle (its collider's centre) shows on the screen, for a driver that plays by touches:
  // "where <name> <x> <y>" in pixels
  // from the bottom left (as the script's touches), through the camera that draws the world (the highest-drawn one that
  // clears the screen); "where <name> behind" when it is behind that camera, "where <name> nowhere" when no active
  // object has that name.
  void where(const ScriptCommand& c, const std::string& name) {
    GameObject* o = world_.find(name);
    if (!o) {
      world_.log("where " + name + " nowhere");  // not in the scene, or not active yet
      return;
    }
    Camera* view = nullptr;
    for (Camera* cam : Camera::allCameras(world_)) {
      const bool drawsWorld =
          cam->clearFlags == CameraClearFlags::Skybox || cam->clearFlags == CameraClearFlags::SolidColor;
      if (drawsWorld && (!view || cam->depth >= view->depth)) view = cam;
    }
    if (!view) return report(c, "no camera draws the world");
    // The middle of what a round would strike: the object's collider (or the first below it), else its origin.
    Vec3 point = o->transform().position();
    if (const Collider* body = o->getComponentInChildren<Collider>()) {
      point = body->transform().transformPoint(body->center);
    }
    const Vec3 s = view->worldToScreenPoint(point);
    if (s.z <= 0) {
      world_.log("where " + name + " behind");
      return;
    }
    world_.log("where " + name + " " + std::to_string(static_cast<int>(std::lround(s.x))) + " " +
               std::to_string(static_cast<int>(std::lround(s.y))));
  }

  World& world_;
  Platform& platform_;
  std::vector<ScriptCommand> commands_;
  std::string label_;
  std::ostream& err_;
  size_t next_ = 0;
  bool failed_ = false;
};

// The game's console lines in a file or on standard output. A line that cannot be written is reported once; the
// run goes on and ends with kExitBadInput.
class ConsoleOutput {
 public:
  ConsoleOutput(std::ostream& stream, std::string name, std::ostream& err)
      : stream_(stream), name_(std::move(name)), err_(err) {}
  void write(const std::string& line) {
    stream_ << line << '\n' << std::flush;
    if (!stream_ && !lost_) {
      lost_ = true;
      err_ << "sniper: --log: cannot write to '" << name_ << "' (" << std::strerror(errno)
           << "); the game's console lines are lost\n";
    }
  }
  bool lost() const { return lost_; }

 private:
  std::ostream& stream_;
  std::string name_;
  std::ostream& err_;
  bool lost_ = false;
};

}  // namespace

std::string defaultContentDir() {
  if (const char* env = std::getenv("SNIPER_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  // An installed program (<prefix>/bin/sniper beside <prefix>/share/sniper/content) plays its own content, even
  // when the source tree it was built from is still on the machine.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = exe.parent_path().parent_path() / "share" / "sniper" / "content";
    if (fs::is_directory(installed / "scenes", ec)) return installed.string();
  }
  return SNIPER_CONTENT_DIR;
}

std::string scriptScene(const std::string& arg, const ContentLibrary& content) {
  const bool index =
      !arg.empty() && std::all_of(arg.begin(), arg.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  const std::string name = index ? (arg.size() < 10 ? sceneNameAt(std::stoi(arg)) : std::string()) : arg;
  return !name.empty() && content.hasScene(name) ? name : std::string();
}

int runSniper(const Options& o, std::ostream& err) {
  // Bind every component type before anything reads the class-wide fields, so their start values are recorded.
  Registry::get().types();

  const std::string contentDir = o.contentDir.empty() ? defaultContentDir() : o.contentDir;
  std::error_code ec;
  if (!fs::is_directory(fs::path(contentDir) / "scenes", ec)) {
    err << "sniper: --content: no scenes in '" << contentDir << "'\n";
    return kExitBadInput;
  }
  ContentLibrary content(contentDir);

  std::vector<ScriptCommand> script;
  const std::string scriptLabel = o.scriptFile.empty() ? "" : fs::path(o.scriptFile).filename().string();
  if (!o.scriptFile.empty()) {
    std::string text, why;
    if (!readInputFile(o.scriptFile, text, why)) {
      err << "sniper: --script: '" << o.scriptFile << "' " << why << "\n";
      return kExitBadInput;
    }
    try {
      script = parseScript(scriptLabel, text);
    } catch (const ScriptError& e) {
      err << "sniper: script " << e.what() << "\n";
      return kExitBadInput;
    }
    if (!resolveLoads(script, "sniper: script " + scriptLabel, content, err)) return kExitBadInput;
  }

  std::optional<Replay> replay;
  if (!o.replayFile.empty()) {
    auto read = readReplay(o.replayFile);
    if (auto* e = std::get_if<ReplayError>(&read)) {
      err << e->message << "\n";
      return kExitBadInput;
    }
    replay = std::move(std::get<Replay>(read));
    script = replayScript(*replay);
    if (!resolveLoads(script, "sniper: --replay: " + o.replayFile, content, err)) return kExitBadInput;
  }

  const std::string scene = resolveScene(replay ? replay->scene : o.scene, content);
  if (scene.empty() || !content.hasScene(scene)) {
    if (replay) {
      err << "sniper: --replay: the replay plays scene '" << replay->scene << "', which this content lacks\n";
      return kExitBadInput;
    }
    err << "sniper: --scene: no scene '" << o.scene << "'\n";
    return kExitBadInput;
  }

  std::ofstream logFile;
  if (!o.logFile.empty() && o.logFile != "-") {
    if (fs::is_directory(o.logFile, ec)) {
      err << "sniper: --log: '" << o.logFile << "' is a folder\n";
      return kExitBadInput;
    }
    logFile.open(o.logFile, std::ios::trunc);
    if (!logFile) {
      err << "sniper: --log: cannot write '" << o.logFile << "'\n";
      return kExitBadInput;
    }
  }
  const bool logToFile = logFile.is_open();
  ConsoleOutput console(logToFile ? static_cast<std::ostream&>(logFile) : std::cout,
                        logToFile ? o.logFile : "standard output", err);

  // Generated sounds and textures come from the disk cache when they can; meanwhile workers make what is missing.
  AssetCatalogue::shared().setCacheFolder(AssetDiskCache::defaultFolder());
  const AssetPrefetch prefetch(startAssetsFirst());

  if (o.headless) setOpenWebPageDryRun(true);
  // A window shows the game's own house ads; a headless run writes each ad call in the log instead.
  setAdProviderFactory(
      o.headless ? nullptr : +[]() -> std::unique_ptr<AdProvider> { return std::make_unique<LocalAdProvider>(); });
  BuildSettings::setCurrent(BuildSettings::load(fs::path(contentDir) / "settings.json"));

  // One copy of the game per saved-settings file: a second one would write over the first one's progress. A replay
  // works on a copy in memory and needs none.
  const fs::path prefsFile = o.prefsFile.empty() ? defaultPrefsPath() : fs::path(o.prefsFile);
  StoreLock storeLock;
  if (!replay) {
    storeLock = StoreLock::take(prefsFile);
    if (storeLock.result() == StoreLock::Result::InUse) {
      err << "sniper: the saved settings '" << prefsFile.string()
          << "' are in use by another copy of the game; close it, or start this one with --prefs FILE\n";
      return kExitBadInput;
    }
  }

  auto world = std::make_unique<World>();
  world->random().seed(replay ? replay->seed : o.seed);
  world->setScreenSize(replay ? replay->width : o.width, replay ? replay->height : o.height);
  if (o.dumpFile == "-" && o.logFile.empty()) {
    world->setConsoleSink({});  // the lines are in the dump on stdout
  } else {
    world->setConsoleSink([&console](const std::string& line) { console.write(line); });
  }
  if (replay) {
    // A replay starts from the saved keys it recorded, in memory: the player's own settings stay as they are.
    auto prefs = Prefs::inMemory();
    for (const auto& [key, v] : replay->prefs) {
      if (const auto* i = std::get_if<std::int32_t>(&v))
        prefs->setInt(key, *i);
      else
        prefs->setFloat(key, std::get<float>(v));
    }
    world->setPrefs(std::make_unique<PrefsStore>(std::move(prefs)));
  } else {
    world->setPrefs(std::make_unique<PrefsStore>(Prefs::open(prefsFile)));
  }
  ReplayRecorder recorder;
  // The size the header holds; a window that opens at another (a saved window size) is recorded as a resize.
  int recordedWidth = world->screenWidth(), recordedHeight = world->screenHeight();
  const bool recording = !o.recordFile.empty();
  if (recording &&
      !recorder.open(o.recordFile, scene, o.seed, world->screenWidth(), world->screenHeight(), world->prefs())) {
    err << "sniper: --record: cannot write '" << o.recordFile << "'\n";
    return kExitBadInput;
  }

  std::unique_ptr<Platform> platform = makePlatform(*world, o, err);
  if (!platform) return kExitBadInput;
  applyRenderScale(*world, o.renderScale);

  bool contentFailed = false;
  world->setSceneLoader([&](World& w, const std::string& name) {
    try {
      content.loadScene(w, name);
      return true;
    } catch (const ContentError& e) {
      diag("SCENE", e.what());
      contentFailed = true;
      return false;
    }
  });
  if (!world->loadSceneNow(scene)) {
    world.reset();
    return kExitBadInput;
  }

  long frames = 0;
  ScriptRunner runner(*world, *platform, std::move(script),
                      replay ? fs::path(o.replayFile).filename().string() : scriptLabel, err);
  Input* input = world->system<Input>();
  if (recording) {
    // Key, touch and gamepad lines reach the game as input events, and are recorded as those.
    runner.onRun = [&](const ScriptCommand& c) {
      if (c.name != "key" && c.name != "touch" && c.name != "gamepad") recorder.line(frames, c);
    };
    if (input) input->setEventTap([&](const input::QueuedEvent& e) { recorder.event(frames, e); });
    if (o.autoplay) recorder.line(0, ScriptCommand{0, 0, "autoplay", {"on"}});
  }
  if (o.autoplay || o.playCampaign) {
    auto& hook = Automation::get().autoplay;
    if (!hook || !hook(*world, true)) diag("SCRIPT", "--autoplay: no player rig");
  }
  std::optional<CampaignPilot> pilot;
  if (o.playCampaign) pilot.emplace();

  double runTime = 0;
  ScreenWatch screens;
  auto last = std::chrono::steady_clock::now();
  GuiSystem* gui = GuiSystem::of(*world);
  for (;;) {
    const size_t doneBefore = runner.done();
    runner.runDue(runTime);
    if (runner.failed()) break;
    if (o.frames && frames >= *o.frames) break;
    if (o.seconds && runTime + 1e-9 >= *o.seconds) break;
    if (replay && frames + 1 >= static_cast<long>(replay->frames.size())) break;
    if (pilot) {
      if (pilot->finished(runTime)) break;
      pilot->frame(*world, runTime);
    }
    if (!platform->pumpEvents(*world)) break;  // the window was closed
    float dt = o.dt;
    if (!o.headless) {
      const auto now = std::chrono::steady_clock::now();
      // Kept within what a replay takes (a machine that slept for hours, a clock too coarse to see a frame).
      dt = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-6f, kMaxReplayFrameSeconds);
      last = now;
    }
    if (replay) {
      const Replay::Frame& f = replay->frames[static_cast<size_t>(frames)];
      if (f.size) world->setScreenSize(f.size->first, f.size->second);
      if (input) {
        for (const auto& e : f.events) input->queueRecorded(e);
      }
      dt = f.dt;
    }
    if (recording && (world->screenWidth() != recordedWidth || world->screenHeight() != recordedHeight)) {
      recordedWidth = world->screenWidth();
      recordedHeight = world->screenHeight();
      recorder.size(frames, recordedWidth, recordedHeight);
    }
    // A headless frame draws no GUI unless a screenshot may show it: one taken by a script line after it, or at exit
    // when it may be the last. A frame just after a script line is kept too, since the line may end the run.
    if (gui && !gui->recordsBatch()) {
      const bool mayBeLast =
          (o.frames && frames + 1 >= *o.frames) || (o.seconds && runTime + dt + 1e-9 >= *o.seconds) ||
          (replay && frames + 2 >= static_cast<long>(replay->frames.size())) || (pilot && pilot->stopped());
      if (runner.dueBy(runTime + dt) || runner.done() != doneBefore || (!o.screenshotFile.empty() && mayBeLast))
        gui->keepNextBatch();
    }
    world->step(dt);
    screens.sample(*world);
    if (recording) recorder.frame(frames, dt);
    platform->present(*world);
    ++frames;
    if (frames == 1 && std::getenv("SNIPER_MARK_FIRST_FRAME")) diag("START", "first frame");  // start benchmark
    runTime += dt;
    if (contentFailed || world->quitRequested()) break;
    if (!o.headless) platform->waitForNextFrame(*world);
  }

  bool outputFailed = false;
  if (recording) {
    if (input) input->setEventTap({});
    recorder.finish(frames);
    if (recorder.failed()) {
      err << "sniper: --record: cannot write '" << o.recordFile << "'; the replay file is incomplete\n";
      outputFailed = true;
    }
  }
  if (!o.screenshotFile.empty() && !platform->screenshot(*world, o.screenshotFile)) {
    err << "sniper: --screenshot: could not write '" << o.screenshotFile << "'\n";
    outputFailed = true;
  }
  if (!o.dumpFile.empty()) {
    nlohmann::json dump = makeDump(*world, &screens);
    dump["content"] = fs::absolute(contentDir, ec).lexically_normal().string();  // which content the run played
    if (pilot) dump["campaign"] = pilot->report();
    const std::string text = dump.dump(2);
    if (o.dumpFile == "-") {
      std::cout << text << '\n' << std::flush;
      if (!std::cout) {
        err << "sniper: --dump: cannot write to standard output\n";
        outputFailed = true;
      }
    } else {
      std::ofstream out(o.dumpFile, std::ios::trunc);
      out << text << '\n' << std::flush;
      if (!out) {
        err << "sniper: --dump: cannot write '" << o.dumpFile << "'\n";
        outputFailed = true;
      }
    }
  }
  // Settings that could not be saved during the run get one more try; what is lost is said before the game closes,
  // in the window too when a player (not a script or a time limit) ran the game.
  if (const std::string lost = world->prefs().saveBeforeExit(); !lost.empty()) {
    err << "sniper: " << lost << "; they are lost\n";
    const bool playerRun = !o.headless && !o.seconds && !o.frames && o.scriptFile.empty() && !replay;
    if (playerRun) platform->warnBeforeClosing("Your progress could not be saved: " + lost + ".");
  }
  platform.reset();
  world.reset();
  if (console.lost()) outputFailed = true;
  return contentFailed || runner.failed() || outputFailed ? kExitBadInput : kExitOk;
}

int runSniper(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto parsed = parseOptions(args);
  if (auto* e = std::get_if<OptionsError>(&parsed)) {
    err << e->message << "\n";
    return kExitBadInput;
  }
  const Options& o = std::get<Options>(parsed);
  if (o.help) {
    out << usageText();
    return kExitOk;
  }
  return runSniper(o, err);
}

}  // namespace sniper
