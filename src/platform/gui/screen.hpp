// The screen size of the current world in pixels (the window, or the headless picture); 0 without a world.
#pragma once

namespace sniper {

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace sniper
