// RectMask has no behaviour of its own: the layout (ui_node.cpp) reads it.
#include "platform/gui/rect_mask.hpp"

namespace sniper {

SNIPER_BIND(RectMask) { bind<RectMask>("RectMask"); }

}  // namespace sniper
