/*
 * Registers the camera component and its target field by name.
 */
#include "game/bulletcam/my_action_cam.hpp"

namespace sniper {

SNIPER_BIND(myActionCam) { bind<myActionCam>("myActionCam").field("enemy", &myActionCam::enemy); }

}  // namespace sniper
