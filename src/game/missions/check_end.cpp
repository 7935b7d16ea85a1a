#include "game/missions/check_end.hpp"

namespace sniper {

bool CheckEnd::touchbody = false;

SNIPER_BIND(CheckEnd) { bindAbstract<CheckEnd>("CheckEnd").staticField("touchbody", &CheckEnd::touchbody); }

}  // namespace sniper
