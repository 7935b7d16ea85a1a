// How the hit receivers reach the level HUD: they call its operations by name (scorefun, LevelFailDelayFun,
// LevelFailDelayFuntwo, ..., a failure request with its FailCause by number), on the receiver's own reference when it
// has one, else on the scene object "User Interface". Calls by name keep the receivers independent of how the HUD is
// built; a scene without a HUD simply has no one to tell.
#pragma once

#include <string_view>

#include "platform/core/engine.hpp"

namespace sniper {

inline constexpr const char* kUserInterfaceObject = "User Interface";

// Calls `operation` (with `arg`, such as the cause handed in with a failure request) on `hud` when it is set and
// alive, else on the first component of the object named "User Interface" whose type has that operation. False
// when nobody took the call.
bool callHud(World& world, Component* hud, std::string_view operation, const OpArg& arg = {});

}  // namespace sniper
