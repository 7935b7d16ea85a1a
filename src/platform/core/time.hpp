// The clock of a World. All values are seconds. Game time advances by the real frame time (capped by the maximum
// frame step) times the time scale; a time scale of 0 freezes it.
#pragma once

namespace sniper {

struct Time {
  double time = 0;  // game time since start-up
  double realtimeSinceStartup = 0;
  float deltaTime = 0;           // game time of this frame (the physics step length during a physics step)
  float unscaledDeltaTime = 0;   // real time of this frame
  float fixedDeltaTime = 0.02f;  // physics step length, game seconds
  double fixedTime = 0;          // game time of the latest physics step
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = -1;  // -1: as fast as the display allows
  long frameCount = 0;
};

}  // namespace sniper
