// Which campaign level a level scene plays. The stored "NewLevels" says it, as the level select wrote it, with two
// exceptions that play the campaign level of the active scene in the level table instead: a level scene started
// from the mission menu (UserInterface::missionRun), which is a mission and must be scored, briefed and rewarded by
// what its scene holds, not by whatever campaign level happens to be stored; and a level scene started without a
// stored level (0: never chosen, as when a fresh install starts a level scene directly), which would otherwise be a
// level 0 that can never complete. The level table names each scene for exactly one campaign level.
#pragma once

namespace sniper {

class World;

// The campaign level the active level scene plays (0 for a scene outside the table, such as the menus or the range).
int campaignLevelPlayed(World& world);

// The campaign level that the active scene plays in the level table, or 0.
int campaignLevelOfActiveScene(World& world);

}  // namespace sniper
