#include "game/missions/chk_villianend.hpp"

#include "game/state/tags.hpp"

namespace sniper {

bool Chk_Villianend::touchbody = false;

// The boss at his marker has got away.
Chk_Villianend::Chk_Villianend() : EndMarker(tags::kBoss, FailCause::TargetEscaped) {}

SNIPER_BIND(Chk_Villianend) {
  bind<Chk_Villianend>("Chk_Villianend").staticField("touchbody", &Chk_Villianend::touchbody);
}

}  // namespace sniper
