// Screen size from the running world.
#include "platform/gui/screen.hpp"

#include "platform/core/world.hpp"

namespace sniper {

int Screen::width() {
  const World* w = World::current();
  return w ? w->screenWidth() : 0;
}

int Screen::height() {
  const World* w = World::current();
  return w ? w->screenHeight() : 0;
}

}  // namespace sniper
