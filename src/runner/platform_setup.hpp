// What the program runs on: a window with sound and real input, or nothing (headless). Both add the engine
// services to the world and offer the script the same entry points.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "runner/options.hpp"

namespace sniper {

class World;

class Platform {
 public:
  virtual ~Platform() = default;
  // Handles window and device events; false when the player closed the window.
  virtual bool pumpEvents(World&) { return true; }
  // Shows the frame the world just drew.
  virtual void present(World&) {}
  // Sleeps as needed to keep to the world's target frame rate.
  virtual void waitForNextFrame(World&) {}
  // Writes a PNG of the latest frame, GUI included.
  virtual bool screenshot(World&, const std::string& pngPath) { return false; }
  // Script input, applied at the next frame like device events.
  virtual bool injectKey(const std::string& name, bool down) { return false; }
  virtual bool injectTouch(int id, const std::string& phase, Vec2 positionBottomLeft) { return false; }
  // Tells the player something they must not miss before the game closes, and waits until they have seen it.
  virtual void warnBeforeClosing(const std::string& message) {}
};

// Builds the platform and adds the engine services to the world; null (after a message on `err`) when the
// window cannot be opened.
std::unique_ptr<Platform> makePlatform(World& world, const Options& options, std::ostream& err);

}  // namespace sniper
