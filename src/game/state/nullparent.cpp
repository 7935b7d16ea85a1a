/*
 * Clears the transform's parent on start, so the former parent's later movement no longer carries
 * this object.
 */
#include "game/state/nullparent.hpp"

namespace sniper {

void nullparent::start() { transform().setParent(nullptr); }

SNIPER_BIND(nullparent) { bind<nullparent>("nullparent"); }

}  // namespace sniper
