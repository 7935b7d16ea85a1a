// The --dump document: one JSON object with the active scene, the clocks, every saved key, every registered
// class-wide field ("Class.field": value; references as the object's name or null) and the game's console lines.
#pragma once

#include <nlohmann/json.hpp>

namespace sniper {

class World;

nlohmann::json makeDump(World& world);

}  // namespace sniper
