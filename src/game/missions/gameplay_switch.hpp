// What every mission start manager does when the level becomes playable: the gameplay root and the player come on,
// and the rifles, which a mission scene holds with their Gun components off, are enabled.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

// Shows the object, if there is one.
void showObject(const Ref<GameObject>& object, bool shown);
// Enables the Gun component of each rifle object that has one.
void enableRifles(const std::vector<Ref<GameObject>>& rifles);

}  // namespace sniper
