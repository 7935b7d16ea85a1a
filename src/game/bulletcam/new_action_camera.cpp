/*
 * Hands the shared bullet ride one fixed pace at construction and binds the preset under
 * AS_ActionPreset.
 */
#include "game/bulletcam/new_action_camera.hpp"

namespace sniper {

NewActionCamera::NewActionCamera() : BulletRidePreset(Pace{10, 0.03f, 10, 0.015f, 50, 0.01f, 5.2f, true}) {}

SNIPER_BIND(NewActionCamera) { bind<NewActionCamera>("NewActionCamera").base<AS_ActionPreset>(); }

}  // namespace sniper
