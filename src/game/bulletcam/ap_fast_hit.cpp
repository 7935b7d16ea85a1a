/*
 * Only supplies pace values to the shared beside-the-bullet preset it inherits.
 */
#include "game/bulletcam/ap_fast_hit.hpp"

namespace sniper {

AP_FastHit::AP_FastHit() : BesideBulletPreset(Pace{false, 1, 0, 0, 0.2f, 3}) {}

SNIPER_BIND(AP_FastHit) { bind<AP_FastHit>("AP_FastHit").base<AS_ActionPreset>(); }

}  // namespace sniper
