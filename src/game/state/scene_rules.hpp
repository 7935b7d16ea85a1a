// The rules that set one level scene apart from the others, in one table beside the level table. Components ask a
// rule of the active scene ("does a head hit fail the level here?") and never compare scene names themselves:
//
//   if (sceneRules::headHitFails(world().activeSceneName())) ...
//
// A scene without a row (the splash, the menu, the firing range, a name the build does not know) plays by the
// common rules, which are the defaults of SceneRules. The rules keyed on the stored campaign level number instead
// of the scene are the columns of the level table (level_table.hpp); the missions are mission_table.hpp.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sniper {

// How a target that reaches its scene's escape point ends the level.
struct EscapeRule {
  enum class Target { Stays, Destroyed, Deactivated };

  std::array<std::string_view, 2> targets{};  // watched in this order; the first that escapes ends the frame's check
  float radius = 1;                           // metres: closer than this to the escape point is an escape
  bool failsAtOnce = false;                   // the immediate failure, unguarded (also while the bullet camera runs)
  float failDelay = 2;                        // otherwise: seconds until the guarded failure request
  Target then = Target::Stays;   // a target that stays escapes again every frame until the level has failed
  std::string_view companion{};  // taken out of the scene with the target, unless it is dead
};

struct SceneRules {
  std::string_view scene{};                // empty for the common rules
  int multiKillScore = 0;                  // a multi-kill scene: the score at which a shot is decisive; 0 otherwise
  bool headHitFails = true;                // a hit on a protected head (Hit_Head) asks the level to fail
  bool enemyHitShowsBulletEffect = true;   // an "Enemy" hit shows the bullet's enemy effect, riding the body
  bool killWakesLevelScript = false;       // every head or body kill calls the level script's ChanAnim
  bool actionCameraSetsUpPresets = false;  // the action camera initialises its presets itself, 0.1 s after start
  int droneDamage = 0;                     // health a drone bullet takes from the player
  bool hostageExecutionFails = false;      // a hostage shot by the boss fails the level (elsewhere: the alarm only)
  std::optional<EscapeRule> escape{};      // none: the escape point watches nothing
};

namespace sceneRules {

// The row of a scene, or the common rules.
const SceneRules& of(std::string_view scene);

// Multi-kill scenes need more than one kill; the rifle's shot is decisive only at the score before the last one.
inline bool isMultiKill(std::string_view scene) { return of(scene).multiKillScore > 0; }
inline int multiKillScore(std::string_view scene) { return of(scene).multiKillScore; }
inline bool headHitFails(std::string_view scene) { return of(scene).headHitFails; }
inline bool enemyHitShowsBulletEffect(std::string_view scene) { return of(scene).enemyHitShowsBulletEffect; }
inline bool killWakesLevelScript(std::string_view scene) { return of(scene).killWakesLevelScript; }
inline bool actionCameraSetsUpPresets(std::string_view scene) { return of(scene).actionCameraSetsUpPresets; }
inline int droneDamage(std::string_view scene) { return of(scene).droneDamage; }
inline bool hostageExecutionFails(std::string_view scene) { return of(scene).hostageExecutionFails; }
// Null when the scene's escape point watches nothing.
inline const EscapeRule* escape(std::string_view scene) {
  const auto& e = of(scene).escape;
  return e ? &*e : nullptr;
}

// Every row, in the order of the level scenes' own numbers 1..20.
const std::array<SceneRules, 20>& levelScenes();
// The name of level scene n ("Level1" .. "Level20"), for a load by name; empty outside 1..20.
std::string_view levelSceneName(int n);

}  // namespace sceneRules
}  // namespace sniper
