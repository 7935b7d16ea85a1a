#include "game/missions/end_point.hpp"

namespace sniper {

bool EndPoint::enemyescape = false;

SNIPER_BIND(EndPoint) { bindAbstract<EndPoint>("EndPoint").staticField("enemyescape", &EndPoint::enemyescape); }

}  // namespace sniper
