#include "game/missions/check_end.hpp"

#include "game/state/tags.hpp"

namespace sniper {

bool CheckEnd::touchbody = false;

CheckEnd::CheckEnd() : EndMarker(tags::kCivilian) {}

SNIPER_BIND(CheckEnd) { bind<CheckEnd>("CheckEnd").staticField("touchbody", &CheckEnd::touchbody); }

}  // namespace sniper
