#include "game/state/scene_rules.hpp"

#include <algorithm>

namespace sniper::sceneRules {
namespace {

using Target = EscapeRule::Target;

// One row per level scene; what a row leaves out is the common rule. The mission scenes 1..6 hold an escape point
// (and Level11, where the leader gets into his car), the ones with drones say what a drone bullet costs, and the
// multi-kill scenes say when the last kill is due.
const std::array<SceneRules, 20> kLevelScenes = {{
    {.scene = "Level1",
     .actionCameraSetsUpPresets = true,
     .droneDamage = 3,
     .escape = EscapeRule{.targets = {"Soldier"}, .radius = 2, .failsAtOnce = true, .then = Target::Destroyed}},
    {.scene = "Level2", .droneDamage = 1, .hostageExecutionFails = true, .escape = EscapeRule{.targets = {"Driver"}}},
    {.scene = "Level3", .headHitFails = false, .droneDamage = 3, .escape = EscapeRule{.targets = {"Driver"}}},
    {.scene = "Level4",
     .enemyHitShowsBulletEffect = false,
     .actionCameraSetsUpPresets = true,
     .droneDamage = 2,
     .escape = EscapeRule{.targets = {"AatankWadi_1", "AatankWadi_2"}}},
    {.scene = "Level5", .droneDamage = 2, .escape = EscapeRule{.targets = {"Front_Back"}}},
    {.scene = "Level6",
     .hostageExecutionFails = true,
     .escape =
         EscapeRule{.targets = {"Lv6_Officer"}, .failDelay = 1, .then = Target::Deactivated, .companion = "Soldier1"}},
    {.scene = "Level7"},
    {.scene = "Level8"},
    {.scene = "Level9", .multiKillScore = 1000},
    {.scene = "Level10", .multiKillScore = 1000},
    {.scene = "Level11",
     .killWakesLevelScript = true,
     .escape = EscapeRule{.targets = {"Mafia Leader"}, .then = Target::Deactivated}},
    {.scene = "Level12", .multiKillScore = 2000},
    {.scene = "Level13"},
    {.scene = "Level14", .multiKillScore = 1000},
    {.scene = "Level15"},
    {.scene = "Level16"},
    {.scene = "Level17", .multiKillScore = 1000},
    {.scene = "Level18", .multiKillScore = 1000},
    {.scene = "Level19"},
    {.scene = "Level20"},
}};

const SceneRules kCommonRules{};

}  // namespace

const SceneRules& of(std::string_view scene) {
  if (scene.empty()) return kCommonRules;
  auto it =
      std::find_if(kLevelScenes.begin(), kLevelScenes.end(), [&](const SceneRules& r) { return r.scene == scene; });
  return it != kLevelScenes.end() ? *it : kCommonRules;
}

const std::array<SceneRules, 20>& levelScenes() { return kLevelScenes; }

std::string_view levelSceneName(int n) {
  return n >= 1 && n <= static_cast<int>(kLevelScenes.size()) ? kLevelScenes[static_cast<size_t>(n - 1)].scene
                                                              : std::string_view();
}

}  // namespace sniper::sceneRules
