// OpenGL 3.3 core contexts, loaded through libepoxy: a resizable SDL2 window for play, and a headless EGL context
// (Mesa surfaceless, llvmpipe when there is no GPU) rendering into an offscreen framebuffer for tests, benchmarks
// and headless screenshots. When no context can be made, create() logs one diag("RENDER", ...) line and returns
// nullptr, and the caller runs without pictures.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace sniper::render {

class Image;

struct WindowOptions {
  std::string title = "Sniper";
  int width = 1280;  // pixels
  int height = 720;
  bool fullscreen = false;  // desktop fullscreen
  bool vsync = true;
  bool resizable = true;
};

// A window's size kept within its display's usable area (the screen less its task bars): each side is cut to fit,
// so a size chosen for a larger display never puts part of the game off the screen. A display that cannot say its
// area (`usable` not positive) leaves the size as it is.
glm::ivec2 fitToDisplay(glm::ivec2 wanted, glm::ivec2 usable);

class GlWindow {
 public:
  static std::unique_ptr<GlWindow> create(const WindowOptions& options = {});
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  glm::ivec2 sizePixels() const;  // drawable size (differs from the window size on high-DPI screens)
  void makeCurrent();             // also binds the window's framebuffer
  void swap();
  void setVsync(bool on);
  void setFullscreen(bool on);
  // The size of the window when not fullscreen, in window units: now when windowed, on leaving fullscreen otherwise.
  // Never larger than the display's usable area.
  void setWindowedSize(int width, int height);
  bool fullscreen() const { return fullscreen_; }
  void setTitle(const std::string& title);
  // The picture task bars and window switchers show for the window.
  void setIcon(const Image& icon);
  SDL_Window* sdlWindow() const { return window_; }  // for the input service's event handling

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool fullscreen_ = false;
  glm::ivec2 windowedSize_{0};  // the size to go back to when leaving fullscreen
};

class OffscreenGl {
 public:
  // A context with an RGBA8 + depth framebuffer of width x height pixels, bound and current on return.
  static std::unique_ptr<OffscreenGl> create(int width = 1280, int height = 720);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  glm::ivec2 sizePixels() const { return size_; }
  void resize(int width, int height);  // keeps the context, replaces the framebuffer
  void makeCurrent();                  // also binds the framebuffer
  unsigned framebuffer() const { return fbo_; }
  std::string rendererName() const;  // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"

 private:
  OffscreenGl() = default;
  bool makeFramebuffer(int width, int height);
  void destroyFramebuffer();

  void* display_ = nullptr;  // EGLDisplay
  void* context_ = nullptr;  // EGLContext
  void* surface_ = nullptr;  // EGLSurface, only for the pbuffer fallback
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
  glm::ivec2 size_{0};
};

// True while at least one of the contexts above is alive (GPU caches use it to know whether GL may be called).
bool glContextAlive();

}  // namespace sniper::render
