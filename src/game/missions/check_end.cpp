#include "game/missions/check_end.hpp"

#include "game/state/tags.hpp"

namespace sniper {

bool CheckEnd::touchbody = false;

// No level says yet what a civilian at the marker stands for, so it names no cause.
CheckEnd::CheckEnd() : EndMarker(tags::kCivilian, FailCause::Unknown) {}

SNIPER_BIND(CheckEnd) { bind<CheckEnd>("CheckEnd").staticField("touchbody", &CheckEnd::touchbody); }

}  // namespace sniper
