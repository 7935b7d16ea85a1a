// SDL2 window and EGL headless context creation. Every failure is reported once and leaves no half-made context.
#include "platform/render/gl_context.hpp"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <epoxy/egl.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/core/diag.hpp"
#include "platform/render/gl_api.hpp"
#include "platform/render/image.hpp"

namespace sniper::render {
namespace {

// Makes OpenGL contexts in two ways, as an SDL window or as a headless EGL context that draws into
// its own framebuffer. Both create() functions build their resources step by step, undo them on a
// failure, and hand over an object whose destructor releases the rest. liveContexts ties the two
// together: it goes up once a context has an owner and down in that owner's destructor, and
// glContextAlive() reads it. GL calls reach whichever context is current, so with several alive,
// makeCurrent() must come before drawing.
std::atomic<int> liveContexts{0};

#ifndef __EMSCRIPTEN__
// Matches whole names in a space-separated list, since one extension name can be the start of
// another. With the list "AB_x2 AB_x" and the name "AB_x", the hit at 0 is followed by '2' and
// rejected; the hit at 6 has a space before it and the end after it, so the result is true. A null
// list, which EGL returns on failure, counts as empty.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  }
  return false;
}

// Name and value pairs closed by EGL_NONE. The version must agree with what
// contextHasRendererVersion() accepts.
const EGLint kContextAttribs[] = {
    EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
    EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
#endif

}  // namespace

bool glContextAlive() { return liveContexts.load() > 0; }

// The sides are cut independently, so the shape may change: 1920x1000 wanted in a usable 1366x1040
// gives 1366x1000.
glm::ivec2 fitToDisplay(glm::ivec2 wanted, glm::ivec2 usable) {
  if (usable.x <= 0 || usable.y <= 0) return wanted;
  return {std::min(wanted.x, usable.x), std::min(wanted.y, usable.y)};
}

namespace {

// The usable area of a display, or zero when SDL cannot tell.
glm::ivec2 usableArea(int display) {
  SDL_Rect r{};
  // SDL reports an unknown window display as a negative index, which is taken as the first
  // display. The zero returned on failure makes fitToDisplay() leave the size alone.
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &r) != 0) return {0, 0};
  return {r.w, r.h};
}

}  // namespace

// ---- GlWindow ----

std::unique_ptr<GlWindow> GlWindow::create(const WindowOptions& options) {
  // SDL counts these starts, so each failure path below and the destructor must quit the subsystem
  // exactly once.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    diag("RENDER", std::string("no window: SDL video failed to start (") + SDL_GetError() + ")");
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  // WebGL 2.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  // SDL reads these attributes when the window and context are created, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A width or height that is not positive falls back by itself: 0x600 becomes 1280x600 before the
  // fit. There is no window to ask yet, so the first display is used.
  const glm::ivec2 size = fitToDisplay(
      {options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720}, usableArea(0));
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) {
    diag("RENDER", std::string("no window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // SDL makes a new context current, which the version query relies on. The null test comes first
  // because the query needs a context.
  if (!context || !contextHasRendererVersion()) {
    diag("RENDER", std::string("no OpenGL 3.3 core context for the window: ") +
                       (context ? "the driver offers an older version" : SDL_GetError()));
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The constructor is private, which rules out make_unique. Once the handles are stored, the
  // destructor does the clean-up.
  std::unique_ptr<GlWindow> w(new GlWindow());
  w->window_ = window;
  w->context_ = context;
  w->fullscreen_ = options.fullscreen;
  // Kept for a fullscreen start too, so that leaving fullscreen has a size to return to.
  w->windowedSize_ = size;
  ++liveContexts;
  // The swap interval belongs to the current context, which is still the one just created.
  w->setVsync(options.vsync);
  w->makeCurrent();
  return w;
}

// The context goes before its window, and the video subsystem last.
GlWindow::~GlWindow() {
  if (context_) {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    --liveContexts;
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::sizePixels() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

// Framebuffer 0 is the window's own. The viewport is left as it was, unlike in
// OffscreenGl::makeCurrent().
void GlWindow::makeCurrent() {
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::setVsync(bool on) {
  // Adaptive vsync first where offered; fall back to plain vsync.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  // Reached with on set only when the driver refused -1, the adaptive interval.
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GlWindow::setFullscreen(bool on) {
  // Besides saving work, this keeps a repeated call from storing the fullscreen size as the
  // windowed one.
  if (on == fullscreen_) return;
  // Must be read before the switch, while the window still has its windowed size.
  if (on) SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
  // On failure fullscreen_ keeps its value, so it goes on describing the real state and a later
  // call tries again.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = on;
  // Without a window manager nothing gives the window its old size back.
  if (!on && windowedSize_.x > 0 && windowedSize_.y > 0) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

void GlWindow::setWindowedSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  glm::ivec2 usable = usableArea(SDL_GetWindowDisplayIndex(window_));
  // The frame the window manager puts around the window takes room of the display as well.
  int top = 0, left = 0, bottom = 0, right = 0;
  // An unknown area stays zero or turns negative here, and fitToDisplay() ignores both. A usable
  // 1920x1040 with a 30 pixel title bar and no other border leaves 1920x1010.
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0)
    usable -= glm::ivec2(left + right, top + bottom);
  // Stored even in fullscreen, where setFullscreen(false) applies it later.
  windowedSize_ = fitToDisplay({width, height}, usable);
  if (!fullscreen_) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

void GlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void GlWindow::setIcon(const Image& icon) {
  if (icon.empty()) return;
  // The surface borrows the icon's pixels instead of copying them, so the icon must outlive it.
  // Rows are tightly packed, four bytes to a pixel; the cast is there because SDL takes a
  // non-const pointer.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.data()), icon.width(), icon.height(), 32,
                                         icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

// ---- OffscreenGl ----
// Displays are never terminated here: Mesa hands every caller the same display, and terminating it would take down
// any other live context of this process along with the failed one.

#ifdef __EMSCRIPTEN__
// A page draws only into its canvas: headless contexts are for the desktop's tests and tools.
std::unique_ptr<OffscreenGl> OffscreenGl::create(int, int) {
  diag("RENDER", "no headless OpenGL in the browser");
  return nullptr;
}

// create() never yields an object here, so there is nothing to release and the methods below are
// empty.
OffscreenGl::~OffscreenGl() = default;

void OffscreenGl::makeCurrent() {}

void OffscreenGl::resize(int, int) {}
#else
std::unique_ptr<OffscreenGl> OffscreenGl::create(int width, int height) {
  // While context_ is null the destructor returns at once, so the early returns below must release
  // by hand whatever they made.
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  EGLDisplay display = EGL_NO_DISPLAY;
  bool surfaceless = false;
  if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") &&
      hasExtension(clientExtensions, "EGL_EXT_platform_base")) {
    // Looked up by hand: libepoxy only dispatches eglGetPlatformDisplay once a display exists.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
      surfaceless = true;
    } else {
      // Clears a display that failed to initialise, so that the default display is tried next.
      display = EGL_NO_DISPLAY;
    }
  }
  if (display == EGL_NO_DISPLAY) {
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
      diag("RENDER", "no headless OpenGL: EGL has neither a surfaceless nor a default display");
      return nullptr;
    }
  }
  gl->display_ = display;

  // EGL starts out with OpenGL ES as its bound API; without this call eglCreateContext would make
  // an ES context.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    diag("RENDER", "no headless OpenGL: EGL does not offer desktop OpenGL");
    return nullptr;
  }
  // No depth or stencil is asked for, because drawing goes to the framebuffer from
  // makeFramebuffer(), which brings its own.
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  eglChooseConfig(display, configAttribs, &config, 1, &configCount);
  const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
  if (configCount < 1) {
    // A context can do without a configuration only if the display supports that. The surfaceless
    // display is required as well, since a pbuffer cannot be made without a configuration.
    if (!surfaceless || !hasExtension(displayExtensions, "EGL_KHR_no_config_context")) {
      diag("RENDER", "no headless OpenGL: no EGL configuration for desktop OpenGL");
      return nullptr;
    }
    config = EGL_NO_CONFIG_KHR;
  }
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttribs);
  if (context == EGL_NO_CONTEXT) {
    diag("RENDER", "no headless OpenGL: the driver cannot make a 3.3 core context");
    return nullptr;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  // A surface is needed unless the context can be made current without one. The 16x16 pbuffer only
  // fills that role; its size has no bearing on the picture.
  if (!surfaceless || !hasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
    const EGLint pbufferAttribs[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    surface = config ? eglCreatePbufferSurface(display, config, pbufferAttribs) : EGL_NO_SURFACE;
    if (surface == EGL_NO_SURFACE) {
      diag("RENDER", "no headless OpenGL: cannot make a pbuffer surface");
      eglDestroyContext(display, context);
      return nullptr;
    }
  }
  // The order matters: the version can be read only after the context is current.
  if (!eglMakeCurrent(display, surface, surface, context) || !contextHasRendererVersion()) {
    diag("RENDER", "no headless OpenGL: cannot make the 3.3 core context current");
    // EGL puts off destroying a context or surface that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    return nullptr;
  }
  // From here the destructor owns the context and surface.
  gl->context_ = context;
  gl->surface_ = surface != EGL_NO_SURFACE ? surface : nullptr;
  // Counted before makeFramebuffer(), because a failure there runs the destructor, which counts
  // down.
  ++liveContexts;
  if (!gl->makeFramebuffer(width, height)) {
    diag("RENDER", "no headless OpenGL: the offscreen framebuffer is incomplete");
    return nullptr;  // the destructor releases the context
  }
  return gl;
}

OffscreenGl::~OffscreenGl() {
  if (!context_) return;
  auto display = static_cast<EGLDisplay>(display_);
  // Framebuffer names belong to their context, so this one must be current when they are deleted.
  // Afterwards no context is current on this thread, and any other must be made current again
  // before use.
  eglMakeCurrent(display, static_cast<EGLSurface>(surface_ ? surface_ : EGL_NO_SURFACE),
                 static_cast<EGLSurface>(surface_ ? surface_ : EGL_NO_SURFACE), static_cast<EGLContext>(context_));
  destroyFramebuffer();
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
  eglDestroyContext(display, static_cast<EGLContext>(context_));
  --liveContexts;
}
#endif

// Needs this object's context current and leaves the new framebuffer bound. Sides that are not
// positive become 1, so 0x480 gives 1x480.
bool OffscreenGl::makeFramebuffer(int width, int height) {
  size_ = {width > 0 ? width : 1, height > 0 ? height : 1};
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  // Depth and stencil share one packed renderbuffer, attached to both points at once.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  glViewport(0, 0, size_.x, size_.y);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void OffscreenGl::destroyFramebuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second call harmless and let makeFramebuffer() start afresh.
  fbo_ = colour_ = depth_ = 0;
}

#ifndef __EMSCRIPTEN__
// The context must be current before the old names are deleted. makeFramebuffer() then binds the
// new framebuffer and sets the viewport.
void OffscreenGl::resize(int width, int height) {
  makeCurrent();
  destroyFramebuffer();
  if (!makeFramebuffer(width, height)) diag("RENDER", "offscreen framebuffer incomplete after resize");
}

void OffscreenGl::makeCurrent() {
  auto surface = static_cast<EGLSurface>(surface_ ? surface_ : EGL_NO_SURFACE);
  eglMakeCurrent(static_cast<EGLDisplay>(display_), surface, surface, static_cast<EGLContext>(context_));
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_.x, size_.y);
}
#endif

// Asks the current context, whichever object owns it; without one GL returns null and the result
// is empty.
std::string OffscreenGl::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace sniper::render
