// The two platforms the program runs on: a window (window_platform.hpp), or headless, where nothing is drawn per
// frame (the GUI batch included) and a screenshot draws the world once into an offscreen GL context made on first
// use.
#include "runner/platform_setup.hpp"

#include <ostream>

#include "game/state/saved_keys.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/world.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/render_system.hpp"
#include "runner/window_platform.hpp"

namespace sniper {
namespace {

// The engine services every platform has. Headless runs play sound on a silent device (or, when a test asks to
// listen, the loopback mix), so that sounds play, finish and can be checked exactly as in a window.
Input& addCommonServices(World& world, bool headless, bool mix) {
  Input& input = world.addSystem(std::make_unique<Input>());
  world.addSystem(std::make_unique<PhysicsSystem>());
  AnimationSystem::install(world);
  world.addSystem(std::make_unique<AudioSystem>(AudioDevice::openForRun(headless, mix)));
  RenderSystem& render = RenderSystem::install(world);
  GuiSystem& gui = GuiSystem::install(world);
  render.setGuiBatchProvider([&gui] { return &gui.batch(); });
  return input;
}

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(Input& input) : input_(input) {}

  // Software GL is slow, so the offscreen context is only made for the first screenshot, then kept for the next.
  bool screenshot(World& world, const std::string& pngPath) override {
    RenderSystem* render = RenderSystem::of(world);
    if (!render || !ensureContext(world)) return false;
    gl_->makeCurrent();
    render->setRenderer(renderer_);
    if (!render->drawNow(world)) return false;
    return renderer_->readPixels().writePng(pngPath);
  }
  bool injectKey(const std::string& name, bool down) override { return input_.injectKey(name, down); }
  bool injectTouch(int id, const std::string& phase, Vec2 position) override {
    const auto p = touchPhaseFromName(phase);
    if (!p) return false;
    input_.injectTouch(id, *p, position);
    return true;
  }

 private:
  // The context at the world's screen size; false when none can be made (reported once, by the context itself).
  bool ensureContext(World& world) {
    const int w = std::max(world.screenWidth(), 1), h = std::max(world.screenHeight(), 1);
    if (gl_) {
      if (gl_->sizePixels() != glm::ivec2(w, h)) gl_->resize(w, h);
      return true;
    }
    if (noContext_) return false;
    gl_ = render::OffscreenGl::create(w, h);
    if (gl_) renderer_ = render::Renderer::create();
    if (!renderer_) {
      gl_.reset();
      noContext_ = true;
      return false;
    }
    return true;
  }

  Input& input_;
  std::unique_ptr<render::OffscreenGl> gl_;
  std::shared_ptr<render::Renderer> renderer_;  // declared after the context, so it goes first
  bool noContext_ = false;
};

}  // namespace

std::unique_ptr<Platform> makePlatform(World& world, const Options& options, std::ostream& err) {
  if (options.headless) {
    Input& input = addCommonServices(world, true, options.mixHeadlessSound);
    // Nothing draws a headless frame: the GUI records its batch only for the frames the runner says a screenshot
    // may show.
    GuiSystem::of(world)->setRecordsBatch(false);
    return std::make_unique<HeadlessPlatform>(input);
  }
  // The window comes first, so that a machine without a display fails before any device is opened. It opens as the
  // player saved it (fullscreen, a chosen size) unless the command line chose for this run.
  Options windowed = options;
  const KeyValueStore& prefs = world.prefs();
  const int size = prefs.getInt(saved::kWindowSize);
  if (!options.sizeGiven && prefs.hasKey(saved::kWindowSize) && size >= 0 &&
      size < static_cast<int>(saved::kWindowSizes.size())) {
    windowed.width = saved::kWindowSizes[static_cast<size_t>(size)].width;
    windowed.height = saved::kWindowSizes[static_cast<size_t>(size)].height;
  }
  if (prefs.getInt(saved::kWindowMode) == saved::kFullscreen) windowed.fullscreen = true;
  std::unique_ptr<WindowPlatform> window = WindowPlatform::open(windowed, err);
  if (!window) return nullptr;
  Input& input = addCommonServices(world, false, false);
  window->attach(world, input, *RenderSystem::of(world));
  return window;
}

}  // namespace sniper
