// WindowPlatform: the SDL2 window, its event pump and frame pacing, and screenshots of what it shows.
#include "runner/window_platform.hpp"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <ostream>
#include <thread>

#include "game/assets/texture_painters.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/app/os_services.hpp"
#include "platform/core/diag.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/gl_api.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/render_system.hpp"

namespace sniper {

std::unique_ptr<WindowPlatform> WindowPlatform::open(const Options& options, std::ostream& err) {
  auto fail = [&err](const std::string& why) {
    err << "sniper: cannot open a window: " << why << "; use --headless\n";
    return nullptr;
  };
  std::unique_ptr<WindowPlatform> p(new WindowPlatform());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(std::string("SDL video failed to start (") + SDL_GetError() + ")");
  }
  p->sdlStarted_ = true;
  // Gamepads are optional: without the subsystem the game simply sees none.
  p->gamepadsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Without a display SDL falls back to drivers that show nothing; a player would get an invisible game. They are
  // taken only when asked for by name (SDL_VIDEODRIVER=offscreen runs the window path on a machine without one).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    return fail("no display to show it on");
  }
  setScreenSleep(screenSleep());

  // The window and renderer report their own failures as diagnostics; the player gets one message instead.
  std::string reason;
  {
    ScopedDiagSink capture([&reason](std::string_view, std::string_view message) {
      reason = message.starts_with("no window: ") ? message.substr(11) : message;
    });
    render::WindowOptions w;
    w.title = "Sniper";
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    w.vsync = true;
    w.resizable = true;
    p->window_ = render::GlWindow::create(w);
    if (p->window_) {
      p->window_->setIcon(art::appIcon());
      p->window_->makeCurrent();
      p->renderer_ = render::Renderer::create();
    }
  }
  if (!p->window_ || !p->renderer_) return fail(reason.empty() ? "no OpenGL 3.3 renderer" : reason);
  return p;
}

void WindowPlatform::warnBeforeClosing(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Sniper", message.c_str(), window_ ? window_->sdlWindow() : nullptr);
}

WindowPlatform::~WindowPlatform() {
  if (window_) {
    window_->makeCurrent();
    releaseKeptFrame();
  }
  renderer_.reset();  // while its context lives
  if (SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(SDL_FALSE);
  window_.reset();
  for (auto& [id, pad] : gamepads_) SDL_GameControllerClose(pad);
  gamepads_.clear();
  if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowPlatform::attach(World& world, Input& input, RenderSystem& render) {
  input_ = &input;
  // The saved window keys as the window opened with them (makePlatform): only later changes are applied.
  const KeyValueStore& prefs = world.prefs();
  appliedMode_ = prefs.getInt(saved::kWindowMode);
  appliedSize_ = prefs.hasKey(saved::kWindowSize) ? prefs.getInt(saved::kWindowSize) : -1;
  followWindowSize(world);
  render.setRenderer(renderer_);
  render.setDrawEveryFrame(true);
  render.installAnimationCulling(world);
}

void WindowPlatform::followWindowSize(World& world) {
  const glm::ivec2 size = window_->sizePixels();
  if (size.x > 0 && size.y > 0 && (size.x != world.screenWidth() || size.y != world.screenHeight())) {
    world.setScreenSize(size.x, size.y);
  }
}

void WindowPlatform::followWindowSettings(World& world) {
  const KeyValueStore& prefs = world.prefs();
  const int mode = prefs.getInt(saved::kWindowMode);
  if (mode != appliedMode_) {
    appliedMode_ = mode;
    window_->setFullscreen(mode == saved::kFullscreen);
  }
  const int size = prefs.hasKey(saved::kWindowSize) ? prefs.getInt(saved::kWindowSize) : appliedSize_;
  if (size != appliedSize_) {
    appliedSize_ = size;
    if (size >= 0 && size < static_cast<int>(saved::kWindowSizes.size())) {
      const auto& choice = saved::kWindowSizes[static_cast<size_t>(size)];
      window_->setWindowedSize(choice.width, choice.height);
    }
  }
}

namespace {

bool isPlayerInput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return true;
    default: return false;
  }
}

}  // namespace

bool WindowPlatform::pumpEvents(World& world) {
  bool open = true;
  // The keys of the frame that just ran (so a script's keys work too): Alt+Enter or F11 toggle fullscreen.
  if (input_) {
    const bool alt = input_->getKey("left alt") || input_->getKey("right alt");
    const bool enter = input_->getKeyDown("return") || input_->getKeyDown("enter");
    if (input_->getKeyDown("f11") || (alt && enter)) {
      window_->setFullscreen(!window_->fullscreen());
      appliedMode_ = window_->fullscreen() ? saved::kFullscreen : saved::kWindowed;
      world.prefs().setInt(saved::kWindowMode, appliedMode_);
    }
  }
  followWindowSettings(world);
  // The capture the frame that just ran asked for (a level being played with mouse look on).
  const bool capture = input_ && input_->pointerCaptureRequested();
  if (capture != static_cast<bool>(SDL_GetRelativeMouseMode()))
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
      // A pad that SDL cannot open as a game controller is never announced to the game.
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) continue;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (gamepads_.count(id)) {
        SDL_GameControllerClose(pad);  // already open: SDL announces pads present at start-up twice
        continue;
      }
      gamepads_[id] = pad;
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      auto it = gamepads_.find(e.cdevice.which);
      if (it == gamepads_.end()) continue;
      SDL_GameControllerClose(it->second);
      gamepads_.erase(it);
    }
    if (input_) input_->handleSdlEvent(e);
    if (isPlayerInput(e)) lastEvent_ = std::chrono::steady_clock::now();
    if (e.type == SDL_QUIT) open = false;
  }
  // Resizes, fullscreen changes and moves between screens of different density all show up here.
  followWindowSize(world);
  return open;
}

void WindowPlatform::present(World& world) {
  RenderSystem* render = RenderSystem::of(world);
  if (render && render->frameOpen()) {
    render->finishFrame();
    keepFrame();
  }
  window_->swap();
}

int pacedFrameRate(int targetFrameRate, int displayRefreshHz) {
  if (targetFrameRate > 0) return targetFrameRate;
  return displayRefreshHz > 0 ? displayRefreshHz : 60;
}

double longestFrameSeconds(int pacedRate, bool still) {
  const double paced = 1.0 / std::max(pacedRate, 1);
  return still ? std::max(paced, 1.0 / kStillFrameRate) : paced;
}

void WindowPlatform::waitForNextFrame(World& world) {
  using Clock = std::chrono::steady_clock;
  SDL_DisplayMode mode{};
  const int refresh = SDL_GetWindowDisplayMode(window_->sdlWindow(), &mode) == 0 ? mode.refresh_rate : 0;
  const int fps = pacedFrameRate(world.time().targetFrameRate, refresh);
  const Clock::time_point now = Clock::now();
  const auto due = lastFrame_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  const bool idle = std::chrono::duration<double>(now - lastEvent_).count() > kStillAfterInputSeconds;
  const double longest = longestFrameSeconds(fps, world.time().timeScale == 0 && idle);
#ifdef __EMSCRIPTEN__
  // The page shows a frame, and takes touches and keys, only while the game has handed the browser its turn: every
  // frame yields, for as long as the frame has left (a standing level's longer; not at all when running late).
  const auto dueHere = lastFrame_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(longest));
  const double leftMs = now < dueHere ? std::chrono::duration<double, std::milli>(dueHere - now).count() : 0.0;
  emscripten_sleep(static_cast<unsigned>(leftMs));
  lastFrame_ = now < dueHere ? dueHere : Clock::now();
  (void)due;
  return;
#endif
  if (now < due) {
    std::this_thread::sleep_until(due);
    lastFrame_ = due;
  } else {
    // Running late: start counting from now rather than rushing frames to catch up.
    lastFrame_ = now;
  }
  if (longest <= 1.0 / fps) return;
  // The clock stands: nothing changes on screen until the player does something (the event stays queued for the
  // next frame) or the still frame's time is up.
  const auto until =
      lastFrame_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(longest - 1.0 / fps));
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
  if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
  lastFrame_ = std::max(lastFrame_, Clock::now());
}

void WindowPlatform::keepFrame() {
  const glm::ivec2 size = window_->sizePixels();
  if (size.x <= 0 || size.y <= 0) return;
  if (size != keptSize_) {
    releaseKeptFrame();
    glGenRenderbuffers(1, &keptColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, keptColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &keptFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColour_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      releaseKeptFrame();
      return;
    }
    keptSize_ = size;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, keptFbo_);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  frameKept_ = true;
}

void WindowPlatform::releaseKeptFrame() {
  if (keptFbo_) glDeleteFramebuffers(1, &keptFbo_);
  if (keptColour_) glDeleteRenderbuffers(1, &keptColour_);
  keptFbo_ = keptColour_ = 0;
  keptSize_ = {0, 0};
  frameKept_ = false;
}

bool WindowPlatform::screenshot(World& world, const std::string& pngPath) {
  if (!frameKept_) {
    // Nothing shown yet: draw the world as it stands into the back buffer (the next frame clears it again).
    RenderSystem* render = RenderSystem::of(world);
    if (!render || !render->drawNow(world)) return false;
    return renderer_->readPixels().writePng(pngPath);
  }
  render::Image image(keptSize_.x, keptSize_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, keptSize_.x, keptSize_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  image.flipVertically();
  for (int i = 0; i < keptSize_.x * keptSize_.y; ++i) image.data()[i * 4 + 3] = 255;
  return image.writePng(pngPath);
}

bool WindowPlatform::injectKey(const std::string& name, bool down) { return input_ && input_->injectKey(name, down); }

bool WindowPlatform::injectTouch(int id, const std::string& phase, Vec2 positionBottomLeft) {
  const auto p = touchPhaseFromName(phase);
  if (!input_ || !p) return false;
  input_->injectTouch(id, *p, positionBottomLeft);
  return true;
}

}  // namespace sniper
