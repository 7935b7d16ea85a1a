/*
 * Only supplies the pace values; the camera work itself is inherited from the shared bullet ride.
 */
#include "game/bulletcam/ap_bullet_follow_preset.hpp"

namespace sniper {

AP_BulletFollowPreset::AP_BulletFollowPreset() : BulletRidePreset(Pace{1, 0.05f, 1, 0.05f, 1, 0.05f, 1, false}) {}

SNIPER_BIND(AP_BulletFollowPreset) { bind<AP_BulletFollowPreset>("AP_BulletFollowPreset").base<AS_ActionPreset>(); }

}  // namespace sniper
