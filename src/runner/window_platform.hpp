// The platform of a normal run: an SDL2 window with an OpenGL renderer, real input events, every frame drawn and
// shown with vsync, and the frame rate held to the world's target frame rate or, in scenes without one (the splash
// and the menus), to the display's refresh (vsync does not pace every driver, a virtual display's least of all). The
// window resizes freely and goes fullscreen and back with Alt+Enter or F11; gamepads are opened as they are plugged in;
// the mouse is captured for looking while the game asks for it. The window follows the saved "WindowMode" and
// "WindowSize" (the options panel's window settings): as it starts, unless --fullscreen or --width/--height say
// otherwise for this run, and in the frame after either changes. F11 and Alt+Enter save the mode they switch to.
#pragma once

#include <chrono>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "runner/platform_setup.hpp"

struct _SDL_GameController;  // SDL_GameController

namespace sniper {

class Input;
class RenderSystem;
namespace render {
class GlWindow;
class Renderer;
}  // namespace render

// The frame rate a window run keeps to: the world's target when it has one (the levels' rifle rig asks for 60),
// else the display's refresh when it is known (0 or less: not), else 60.
int pacedFrameRate(int targetFrameRate, int displayRefreshHz);

// While the world's clock stands (a paused level, a briefing held behind an ad) nothing in the world moves: once the
// player has done nothing for kStillAfterInputSeconds, a frame comes this often, or as soon as the player does
// something (a touch, a key, the mouse), never faster than the paced rate. The pause panel answers at once, a list
// flung on it glides at the full rate, and the machine idles in between.
inline constexpr int kStillFrameRate = 10;
inline constexpr double kStillAfterInputSeconds = 1.0;
// The longest a frame waits for the player, in seconds: one paced frame, or while the level stands still (its clock
// stands and the player is idle) one frame at kStillFrameRate (when that is longer).
double longestFrameSeconds(int pacedRate, bool still);

class WindowPlatform final : public Platform {
 public:
  // Starts SDL video, opens the window (title "Sniper", the size and fullscreen flag of the options) and makes its
  // renderer. Null, after one message on `err` that suggests --headless, when any of it fails.
  static std::unique_ptr<WindowPlatform> open(const Options& options, std::ostream& err);
  ~WindowPlatform() override;

  // Connects the world once its services exist: the screen size follows the window's drawable size, every frame is
  // drawn, off-screen clip animations are skipped, and device events go to `input`.
  void attach(World& world, Input& input, RenderSystem& render);

  // Feeds every SDL event to the input service; false once the window was closed.
  bool pumpEvents(World& world) override;
  // Finishes the frame (the GUI batch over the cameras), keeps a copy for screenshots and swaps.
  void present(World& world) override;
  // Sleeps the rest of the frame, at the rate of pacedFrameRate(); while the clock stands, on until the player does
  // something or longestFrameSeconds() have passed.
  void waitForNextFrame(World& world) override;
  // Writes the last shown frame as a PNG (or, before the first one, the world drawn as it stands).
  bool screenshot(World& world, const std::string& pngPath) override;
  bool injectKey(const std::string& name, bool down) override;
  bool injectTouch(int id, const std::string& phase, Vec2 positionBottomLeft) override;
  // A message box over the window, closed by the player.
  void warnBeforeClosing(const std::string& message) override;

 private:
  WindowPlatform() = default;
  void followWindowSize(World& world);
  // Applies the saved window keys that changed since they were last applied.
  void followWindowSettings(World& world);
  void keepFrame();
  void releaseKeptFrame();

  std::unique_ptr<render::GlWindow> window_;
  std::shared_ptr<render::Renderer> renderer_;
  Input* input_ = nullptr;
  bool sdlStarted_ = false;
  bool gamepadsStarted_ = false;
  int appliedMode_ = -1;  // the saved window keys as last applied; -1 before the first look
  int appliedSize_ = -1;
  std::map<int, _SDL_GameController*> gamepads_;  // open game controllers by joystick instance id
  // A copy of the last presented picture: the back buffer is undefined after a swap.
  unsigned keptFbo_ = 0, keptColour_ = 0;
  glm::ivec2 keptSize_{0};
  bool frameKept_ = false;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastEvent_ = std::chrono::steady_clock::now();  // the player's last input
};

}  // namespace sniper
