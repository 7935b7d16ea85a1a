#include "game/assets/start_assets.hpp"

namespace sniper {

std::vector<std::string> startAssetsFirst() {
  return {// The city street behind the menu and every level, and the menu's music.
          "music_menu", "grass", "ground_asphalt", "concrete", "brick", "window_grid", "noise", "panel", "icon_lock",
          "icon_coin",
          // The first level's HUD and ambience.
          "blood_overlay", "city_loop", "icon_auto", "scope", "level_complete", "siren_loop", "lock_ring",
          "icon_switch", "icon_manual", "icon_fire", "level_failed", "shot_rifle5", "shot_rifle4", "shot_rifle3"};
}

}  // namespace sniper
