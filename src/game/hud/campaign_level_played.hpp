// Which campaign level a level scene plays. The stored "NewLevels" says it, as the level select wrote it; a level
// scene started without one (0: never chosen, as when a fresh install starts a level scene directly) plays the
// campaign level that its scene plays in the level table, so it is scored and briefed as that level instead of as
// a level 0 that can never complete. The level table names each scene for exactly one campaign level.
#pragma once

namespace sniper {

class World;

// The stored "NewLevels", or, when it is 0, the campaign level of the active scene (0 for a scene outside the
// table, such as the menu or the range).
int campaignLevelPlayed(World& world);

}  // namespace sniper
