/*
 * Supplies the pace of a slowed approach; the shared beside-the-bullet preset does the rest.
 */
#include "game/bulletcam/ap_hit_slow_preset.hpp"

namespace sniper {

AP_HitSlowPreset::AP_HitSlowPreset() : BesideBulletPreset(Pace{true, 0.08f, 3, 10, 0.1f, 3}) {}

SNIPER_BIND(AP_HitSlowPreset) { bind<AP_HitSlowPreset>("AP_HitSlowPreset").base<AS_ActionPreset>(); }

}  // namespace sniper
