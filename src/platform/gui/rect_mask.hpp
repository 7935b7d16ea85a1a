// Clips the drawing of its object and everything under it to the object's rectangle (the bounding box on screen
// when it is rotated), and lets touches reach them only inside it: the viewport of a scroll view.
//
// Content: {"type": "RectMask"}
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class RectMask : public Component {};

}  // namespace sniper
